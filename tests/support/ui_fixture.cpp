// A fresh headless UI model per test, whose unexpected dialogs fail the running test.
#include "support/ui_fixture.h"

#include "platform/ui/model.h"
#include "platform/ui/presenter.h"

namespace testenv {

void reset_ui()
{
    expect_made_afresh(ui::reset_model() ? std::vector<std::string>{}
                                         : std::vector<std::string>{"UI model"});
    fail_on_unexpected_boxes();
}

void expect_made_afresh(const std::vector<std::string>& not_reset)
{
    for (const std::string& name : not_reset)
        ADD_FAILURE() << "the " << name << " state was not made afresh";
}

void fail_on_unexpected_boxes()
{
    ui::headless().set_unexpected_dialog_hook([](const ui::DialogRequest& request) {
        ADD_FAILURE() << "unexpected dialog \"" << request.title << "\": " << request.text;
    });
}

void expect_boxes(int count)
{
    for (int i = 0; i < count; ++i) {
        ui::headless().answer_message(ui::MessageAnswer::OK);
    }
}

std::vector<std::string> take_boxes()
{
    std::vector<std::string> boxes;
    for (const ui::DialogRequest& request : ui::headless().shown()) {
        boxes.push_back(request.title + " / " + request.text);
    }
    ui::headless().clear_shown();
    return boxes;
}

std::vector<std::string> boxes_of(const buildtree::Problems& problems)
{
    std::vector<std::string> boxes;
    for (const buildtree::Problem& problem : problems) {
        boxes.push_back(problem.title + " / " + problem.text);
    }
    return boxes;
}

} // namespace testenv
