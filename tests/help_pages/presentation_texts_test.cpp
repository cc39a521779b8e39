// The presentation texts of the environment window are single-byte
// Windows-1252 files that the Editor converts when it loads them: they must
// hold no byte that Windows-1252 leaves undefined, no UTF-8 sequence (it
// would show as "Ã©"), and their accents must come out right once decoded.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>

#include "help_tree.h"

namespace help_pages {
namespace {

class PresentationText : public ::testing::TestWithParam<const char*> {};

TEST_P(PresentationText, IsFrenchInWindows1252) {
    QFile file(treeRoot() + "/Lw_editeur/" + GetParam());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam();
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 500) << "texte trop court pour présenter quoi que ce soit";

    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        for (unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            ASSERT_NE(b, undefined) << "octet non défini en Windows-1252 à la position " << i;
        ASSERT_TRUE(b >= 0x20 || b == '\n' || b == '\t') << "caractère de contrôle à la position " << i;
    }
    EXPECT_TRUE(bytes.contains('\xE9')) << "aucun é en Windows-1252 (0xE9)";

    QStringDecoder decoder("Windows-1252");
    ASSERT_TRUE(decoder.isValid());
    const QString text = decoder(bytes);
    EXPECT_FALSE(decoder.hasError());
    EXPECT_FALSE(text.contains(QStringLiteral("Ã"))) << "texte enregistré en UTF-8";
    EXPECT_TRUE(text.contains(QStringLiteral("é")));
    EXPECT_TRUE(text.contains(QStringLiteral("Orvane"))) << "le texte ne nomme pas le logiciel";
}

INSTANTIATE_TEST_SUITE_P(Texts, PresentationText, ::testing::Values("envw22.txt", "demo2.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return testName(QString::fromLatin1(info.param));
                         });

} // namespace
} // namespace help_pages
