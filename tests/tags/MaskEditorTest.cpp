#include "tags/MaskEditor.h"

#include <gtest/gtest.h>

using namespace corvane;

TEST(MaskEditorTest, InsertionAddsTheSeparatorOnlyBehindExistingText)
{
    struct Case
    {
        const char *preview;
        bool checked;
        const char *saperator;
        bool v2;
        const char *field;
        const char *expected;
    };
    const Case cases[] = {
        {"<ID3V1!Artist>", true, " - ", false, "Title", " - <ID3V1!Title>"},
        {"", true, " - ", false, "Title", "<ID3V1!Title>"},
        {"<ID3V1!Artist>", false, " - ", false, "Album", "<ID3V1!Album>"},
        {"x", true, "", true, "Comment", "<ID3V2!Comment>"},
        {" ", true, "_", true, "Genre", "_<ID3V2!Genre>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(maskInsertion(c.preview, c.checked, c.saperator, c.v2, c.field), c.expected)
            << c.preview << " / " << c.field;
    EXPECT_EQ(maskInsertion("<ID3!Artist>", true, " - ", MaskTag::Either, "Title"),
              " - <ID3!Title>");
    EXPECT_EQ(maskFieldCaptions(),
              (QStringList{"Title", "Album", "Artist", "Genre", "Year", "Comment", "Track"}));
}

TEST(MaskEditorTest, TheSeparatorCarriesOverAndOnlyOkHandsTheMaskBack)
{
    MaskEditor editor;
    EXPECT_FALSE(editor.saperatorChecked()) << "the first opening starts without separator";

    editor.open("<ID3V1!Artist>");
    EXPECT_EQ(editor.PreviewText(), "<ID3V1!Artist>");
    editor.accept("<ID3V1!Artist> - <ID3V1!Title>", " - ");
    EXPECT_EQ(editor.result(), "<ID3V1!Artist> - <ID3V1!Title>");

    // The next opening starts from the main window's mask, with the separator kept.
    editor.open("typed");
    EXPECT_EQ(editor.PreviewText(), "typed");
    EXPECT_TRUE(editor.saperatorChecked());
    EXPECT_EQ(editor.Saperator(), " - ");
    // Closed by the close box: OK keeps its value, the mask comes back as it was given.
    EXPECT_TRUE(editor.OK());
    EXPECT_EQ(editor.result(), "typed");

    editor.open("again");
    editor.cancel();
    EXPECT_FALSE(editor.result());
    EXPECT_EQ(editor.Saperator(), " - ");
}
