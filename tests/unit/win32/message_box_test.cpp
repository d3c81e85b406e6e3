#include <gtest/gtest.h>
#include <win32/headless.h>

#include <string>
#include <vector>

TEST(HeadlessMessageBox, RecordsEveryBoxWithItsOwnerTextCaptionAndStyle) {
  EXPECT_EQ(MessageBoxA(nullptr, "Error: Could not create install.log.", "Fatal Error", MB_ICONERROR), IDOK);
  const auto& boxes = headless::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, nullptr);
  EXPECT_EQ(boxes[0].text, "Error: Could not create install.log.");
  EXPECT_EQ(boxes[0].caption, "Fatal Error");
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(boxes[0].answer, IDOK);
}

TEST(HeadlessMessageBox, ReturnsScriptedAnswersInOrder) {
  headless::answerNextMessageBoxes({IDNO, IDYES});
  EXPECT_EQ(MessageBoxA(nullptr, "a", "Abort", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "b", "Abort", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(headless::shownMessageBoxes().size(), 2u);
}

TEST(HeadlessMessageBox, NullTextAndCaptionShowAsWin32ShowsThem) {
  MessageBoxA(nullptr, nullptr, nullptr, MB_OK);
  ASSERT_EQ(headless::shownMessageBoxes().size(), 1u);
  EXPECT_EQ(headless::shownMessageBoxes()[0].text, "");
  EXPECT_EQ(headless::shownMessageBoxes()[0].caption, "Error");
}

TEST(HeadlessMessageBox, AQuestionNobodyScriptedGoesToTheHandlerInsteadOfHanging) {
  std::string reported;
  headless::onUnscripted([&](const std::string& what) {
    reported = what;
    return IDNO;
  });
  EXPECT_EQ(MessageBoxA(nullptr, "Are you sure?", "Abort", MB_YESNO), IDNO);
  EXPECT_NE(reported.find("Are you sure?"), std::string::npos);
}

TEST(HeadlessMessageBox, AHookSeesEachBoxWhileItIsUpBeforeItsAnswer) {
  std::vector<std::string> seen;
  headless::onMessageBox([&](const headless::ShownMessageBox& box) {
    seen.push_back(box.caption + ": " + box.text);
    EXPECT_EQ(box.answer, 0) << "not answered yet";
    EXPECT_EQ(headless::shownMessageBoxes().size(), seen.size() - 1) << "recorded once it is answered";
  });
  headless::answerNextMessageBoxes({IDNO});
  EXPECT_EQ(MessageBoxA(nullptr, "Are you sure?", "Abort", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "Setup complete!", "Finished setup", MB_ICONWARNING), IDOK);
  EXPECT_EQ(seen, (std::vector<std::string>{"Abort: Are you sure?", "Finished setup: Setup complete!"}));
  headless::onMessageBox(nullptr);
  MessageBoxA(nullptr, "later", "Information", MB_OK);
  EXPECT_EQ(seen.size(), 2u);
}
