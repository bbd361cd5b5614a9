/*
 * Runs FolderComparison over two folders of small drawn pictures and reads back its count, its
 * failures and the difference pictures it leaves. Each test gets its own folder tree, named after
 * the test, fresh at the start and removed at the end.
 */
#include "compare/folder_comparison.h"

#include <gmock/gmock.h>

#include <QPainter>

namespace Nimbra::Compare {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// A dark canvas with a light square at `x`.
QImage Screen(int x) {
    QImage image(480, 800, QImage::Format_RGB32);
    image.fill(QColor(0x1b, 0x1f, 0x2a));
    QPainter(&image).fillRect(x, 100, 80, 80, QColor(0xe0, 0xe4, 0xf0));
    return image;
}

class FolderComparisonTest : public testing::Test {
protected:
    FolderComparisonTest() {
        fs::remove_all(root);
        for (const fs::path& folder : {offscreen, window}) fs::create_directories(folder);
    }
    ~FolderComparisonTest() override { fs::remove_all(root); }

    static void Put(const fs::path& folder, const char* name, int x) {
        // A failed save ends only this helper: the assertion returns from Put, and the calling
        // test goes on.
        ASSERT_TRUE(Screen(x).save(QString::fromStdString((folder / name).string())));
    }

    const fs::path root =
        fs::path(testing::TempDir()) /
        (std::string("folder-comparison-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from `root`, which must stay declared above them. `kept` is only named here, not
    // created.
    const fs::path offscreen = root / "offscreen", window = root / "window", kept = root / "kept";
};

TEST_F(FolderComparisonTest, APictureThatEitherFolderLacksFailsAsDoesOneThatDiffers) {
    Put(offscreen, "same.png", 40);
    Put(window, "same.png", 40);
    EXPECT_THAT(FolderComparison::Of(offscreen, window, kept).failures, ElementsAre());

    // The squares cover x from 40 to 119 and from 200 to 279, so they do not overlap at all.
    Put(offscreen, "moved.png", 40);
    Put(window, "moved.png", 200);
    Put(offscreen, "offscreen-only.png", 40);
    Put(window, "window-only.png", 40);
    const FolderComparison comparison = FolderComparison::Of(offscreen, window, kept);
    // Counts names, not files: same.png and moved.png lie in both folders and count once each, so
    // six files make four pictures.
    EXPECT_EQ(comparison.pictures, 4u);
    EXPECT_THAT(comparison.failures,
                ElementsAre(HasSubstr("moved.png: "), HasSubstr("offscreen-only.png: no window picture"),
                            HasSubstr("window-only.png: no offscreen picture")));
    EXPECT_TRUE(fs::exists(kept / "moved-difference.png"));
    EXPECT_FALSE(fs::exists(kept / "offscreen-only-difference.png"));
}

TEST_F(FolderComparisonTest, EmptyOrMissingFoldersFail) {
    EXPECT_THAT(FolderComparison::Of(offscreen, window, kept).failures, ElementsAre(HasSubstr("holds no pictures")));
    fs::remove_all(offscreen);
    Put(window, "alone.png", 40);
    EXPECT_THAT(FolderComparison::Of(offscreen, window, kept).failures,
                ElementsAre(HasSubstr(offscreen.string()), HasSubstr("alone.png: no offscreen picture")));
}

}  // namespace
}  // namespace Nimbra::Compare
