#include "design.h"
#include "table_rows.h"

#include <QFontDatabase>
#include <QFontInfo>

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
    testing::Values(FamilyCase { "GothicMissing", Face::Gothic, Gothic + PGothic, Gothic },
        FamilyCase { "PGothicMissing", Face::PGothic, Gothic + PGothic, PGothic },
        FamilyCase { "GothicInstalled", Face::Gothic, QStringList { Ms } + Gothic, QStringList { Ms } + Gothic },
        FamilyCase { "PGothicInstalled", Face::PGothic, QStringList { MsP }, QStringList { MsP } + PGothic },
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
        EXPECT_EQ(DesignFont(Face::Gothic, 9).families(), Gothic);
        EXPECT_EQ(QFontInfo(DesignFont(Face::Gothic, 9)).family(), QStringLiteral("IPAGothic"));
    }
    if (!installed.contains(MsP)) {
        EXPECT_EQ(DesignFont(Face::PGothic, 9).families(), PGothic);
        EXPECT_EQ(QFontInfo(DesignFont(Face::PGothic, 9)).family(), QStringLiteral("IPAPGothic"));
    }
}

} // namespace
