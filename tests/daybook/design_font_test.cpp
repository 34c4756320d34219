#include "design.h"
#include "table_rows.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

struct FamilyCase : NamedRow {
    Face face;
    QStringList installed;
    QStringList expected;
};

class DesignFamiliesTest : public testing::TestWithParam<FamilyCase> { };

TEST_P(DesignFamiliesTest, DesignedFaceOnlyWhereInstalled)
{
    EXPECT_EQ(DesignFamilies(GetParam().face, GetParam().installed), GetParam().expected);
}

const QString Ms = QStringLiteral("ＭＳ ゴシック");
const QString MsP = QStringLiteral("ＭＳ Ｐゴシック");
const QStringList Gothic { QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック") };
const QStringList PGothic { QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック") };

INSTANTIATE_TEST_SUITE_P(Faces, DesignFamiliesTest,
    testing::Values(FamilyCase { "GothicMissing", Face::Gothic, Gothic + PGothic, { Gothic.front() } },
        FamilyCase { "PGothicMissing", Face::PGothic, Gothic + PGothic, { PGothic.front() } },
        FamilyCase { "GothicInstalled", Face::Gothic, QStringList { Ms } + Gothic, { Ms, Gothic.front() } },
        FamilyCase { "PGothicInstalled", Face::PGothic, QStringList { MsP } + PGothic, { MsP, PGothic.front() } },
        // Fontconfig may list the IPA face under its Japanese name only.
        FamilyCase { "IpaUnderItsJapaneseName", Face::Gothic, { Gothic.back() }, { Gothic.back() } },
        // Neither name listed: both are asked for, for fontconfig to match.
        FamilyCase {
            "PGothicInstalledIpaNotListed", Face::PGothic, QStringList { MsP }, QStringList { MsP } + PGothic },
        FamilyCase { "NothingListed", Face::Gothic, {}, Gothic },
        // The other designed face being there brings in neither.
        FamilyCase { "OnlyTheOtherInstalled", Face::Gothic, QStringList { MsP }, Gothic }),
    RowName());

// On a machine without the designed faces the fonts ask for the IPA faces
// only, and those are what is drawn with.
TEST(DesignFont, AsksOnlyForInstalledFamiliesAndDrawsWithTheIpaFaces)
{
    const QStringList installed = QFontDatabase::families();
    for (Face face : { Face::Gothic, Face::PGothic }) {
        const QFont font = DesignFont(face, 12, true);
        for (const QString& family : font.families()) {
            if (family.startsWith(QStringLiteral("ＭＳ"))) {
                EXPECT_TRUE(installed.contains(family)) << family.toStdString();
            }
        }
    }
    if (!installed.contains(Ms)) {
        EXPECT_EQ(DesignFont(Face::Gothic, 9).families(), QStringList { Gothic.front() });
        EXPECT_EQ(QFontInfo(DesignFont(Face::Gothic, 9)).family(), QStringLiteral("IPAGothic"));
    }
    if (!installed.contains(MsP)) {
        EXPECT_EQ(DesignFont(Face::PGothic, 9).families(), QStringList { PGothic.front() });
        EXPECT_EQ(QFontInfo(DesignFont(Face::PGothic, 9)).family(), QStringLiteral("IPAPGothic"));
    }
}

// Asked for under one name, the face still draws a character it lacks
// with a face that has it, not as a box.
TEST(DesignFont, CharacterTheFaceLacksComesFromAnotherFace)
{
    const QString lacking = QStringLiteral("\u05D0"); // Hebrew alef
    if (QFontDatabase::families(QFontDatabase::Hebrew).isEmpty()) {
        GTEST_SKIP() << "no installed face draws Hebrew";
    }
    for (Face face : { Face::Gothic, Face::PGothic }) {
        QTextLayout layout(QStringLiteral("家") + lacking, DesignFont(face, 12));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // The runs of each character on its own: the order of the runs of
        // the whole line is not the order of the text.
        QStringList families;
        for (int at : { 0, 1 }) {
            const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
            ASSERT_EQ(runs.size(), 1) << at;
            families << runs.front().rawFont().familyName();
            for (quint32 glyph : runs.front().glyphIndexes()) {
                EXPECT_NE(glyph, 0U) << families.back().toStdString();
            }
        }
        EXPECT_TRUE(families.front().startsWith(QStringLiteral("IPA"))) << families.front().toStdString();
        EXPECT_FALSE(families.back().startsWith(QStringLiteral("IPA"))) << families.back().toStdString();
    }
}

} // namespace
