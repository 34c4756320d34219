/*
 * Finds memos by comparing folded text with folded text. FoldForSearch takes one character at a
 * time through Decode, HalfWidth, Joined where a voiced mark may follow, SmallLetter and Encode,
 * in that order. FindMemos folds the wanted text once and each non-empty memo again on every call,
 * then looks for the bytes of the one in the other.
 */
#include "memo_search.h"

#include <array>

namespace {

// Half-width katakana U+FF66..U+FF9D as their full-width letters.
constexpr std::array<char32_t, 0xFF9D - 0xFF66 + 1> FullKatakana { U'ヲ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ャ',
    U'ュ', U'ョ', U'ッ', U'ー', U'ア', U'イ', U'ウ', U'エ', U'オ', U'カ', U'キ', U'ク', U'ケ', U'コ', U'サ', U'シ',
    U'ス', U'セ', U'ソ', U'タ', U'チ', U'ツ', U'テ', U'ト', U'ナ', U'ニ', U'ヌ', U'ネ', U'ノ', U'ハ', U'ヒ', U'フ',
    U'ヘ', U'ホ', U'マ', U'ミ', U'ム', U'メ', U'モ', U'ヤ', U'ユ', U'ヨ', U'ラ', U'リ', U'ル', U'レ', U'ロ', U'ワ',
    U'ン' };
constexpr std::array<char32_t, 5> HalfWidthPunctuation { U'。', U'「', U'」', U'、', U'・' }; // U+FF61..U+FF65

constexpr char32_t VoicedMark = 0xFF9E;
constexpr char32_t SemiVoicedMark = 0xFF9F;

// From カ to チ each plain letter is followed by its voiced form, so an even distance from カ means a
// plain letter: キ is 2 away, ギ 3. The small ッ breaks that step, so ツ, テ and ト are named singly. ハ
// to ホ go in threes: ハ, バ, パ.
bool Voices(char32_t kana)
{
    return (kana >= U'カ' && kana <= U'チ' && (kana - U'カ') % 2 == 0) || kana == U'ツ' || kana == U'テ'
        || kana == U'ト' || (kana >= U'ハ' && kana <= U'ホ' && (kana - U'ハ') % 3 == 0) || kana == U'ウ';
}

// The full-width letter with its mark: ｶﾞ is ガ, ﾊﾟ is パ, ｳﾞ is ヴ.
char32_t Joined(char32_t kana, char32_t mark)
{
    if (mark == VoicedMark && Voices(kana)) {
        return kana == U'ウ' ? U'ヴ' : kana + 1;
    }
    if (mark == SemiVoicedMark && kana >= U'ハ' && kana <= U'ホ' && (kana - U'ハ') % 3 == 0) {
        return kana + 2;
    }
    // 0 means that the two do not join; the caller then leaves the mark to be read as a character
    // of its own.
    return 0;
}

char32_t SmallLetter(char32_t c)
{
    // 0xD7 is the multiplication sign, which stands among the capitals but has no small form.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9)
        || (c >= 0x410 && c <= 0x42F)) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    return c;
}

char32_t HalfWidth(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return c - 0xFF01 + 0x21;
    }
    if (c == 0x3000) {
        return U' ';
    }
    if (c >= 0xFF61 && c <= 0xFF65) {
        return HalfWidthPunctuation[c - 0xFF61];
    }
    if (c >= 0xFF66 && c <= 0xFF9D) {
        return FullKatakana[c - 0xFF66];
    }
    if (c == VoicedMark) {
        return U'゛';
    }
    if (c == SemiVoicedMark) {
        return U'゜';
    }
    return c;
}

// The UTF-8 character at text[at] and its length in bytes; false where no
// whole character starts there.
bool Decode(std::string_view text, std::size_t at, char32_t& c, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        c = lead;
        length = 1;
        return true;
    }
    const std::size_t extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC2 ? 1 : 0;
    if (extra == 0 || at + extra >= text.size()) {
        return false;
    }
    // The mask keeps the lead byte's own bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. For
    // あ (E3 81 82) c goes from 0x3 to 0xC1 to 0x3042.
    c = lead & (0x3F >> extra);
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    length = extra + 1;
    return true;
}

void Encode(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FirstLine(const std::string& memo)
{
    return memo.substr(0, memo.find_first_of("\r\n"));
}

} // namespace

std::string FoldForSearch(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = 1;
        if (!Decode(text, at, c, length)) {
            // A byte that does not decode is copied alone, so the loop still moves on and tries
            // again at the next byte.
            folded += text[at];
            at += 1;
            continue;
        }
        char32_t letter = HalfWidth(c);
        at += length;
        char32_t mark = 0;
        // The test is on c, as letter is already full-width here. If nothing joins, at still
        // stands before the next character, which the next round reads.
        if (c >= 0xFF66 && c <= 0xFF9D && at < text.size() && Decode(text, at, mark, length)) {
            if (const char32_t joined = Joined(letter, mark); joined != 0) {
                letter = joined;
                at += length;
            }
        }
        Encode(SmallLetter(letter), folded);
    }
    return folded;
}

std::vector<MemoHit> FindMemos(const Ledger& ledger, std::string_view text)
{
    const std::string wanted = FoldForSearch(text);
    std::vector<MemoHit> hits;
    for (int m = 1; m <= 12; ++m) {
        const int last = MonthLength(ledger, m);
        for (int d = 1; d <= last; ++d) {
            const std::string& memo = ledger.DayMemo[m][d];
            // An empty wanted text is found at the start of any string, so days without a memo
            // must be passed over first.
            if (memo.empty() || FoldForSearch(memo).find(wanted) == std::string::npos) {
                continue;
            }
            // The caption quotes the memo unfolded, and its first line even when the match lies
            // further down.
            hits.push_back({ m, d, std::to_string(m) + "月" + std::to_string(d) + "日　" + FirstLine(memo) });
        }
    }
    return hits;
}
