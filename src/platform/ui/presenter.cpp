// The headless presenter: dialogs answered from a queue and recorded.
#include "platform/ui/presenter.h"

#include <cstdio>

namespace ui {

namespace {
bool fits(const DialogAnswer& answer, bool for_message, const DialogRequest& request)
{
    return for_message == (request.kind == DialogKind::MESSAGE) &&
           (!for_message || request.buttons != MessageButtons::OK ||
            answer.button == MessageAnswer::OK);
}
} // namespace

void HeadlessPresenter::answer_message(MessageAnswer button)
{
    DialogAnswer answer;
    answer.button = button;
    m_answers.push_back({answer, true});
}

void HeadlessPresenter::answer_text(const std::string& text)
{
    DialogAnswer answer;
    answer.button = text.empty() ? MessageAnswer::CANCEL : MessageAnswer::OK;
    answer.text = text;
    m_answers.push_back({answer, false});
}

DialogAnswer HeadlessPresenter::run_dialog(const DialogRequest& request)
{
    m_shown.push_back(request);
    if (!m_answers.empty() &&
        fits(m_answers.front().answer, m_answers.front().for_message, request)) {
        DialogAnswer answer = m_answers.front().answer;
        m_answers.pop_front();
        return answer;
    }
    if (m_unexpected)
        m_unexpected(request);
    else
        std::fprintf(stderr, "unexpected dialog \"%s\": %s\n", request.title.c_str(),
                     request.text.c_str());
    return closed_answer(request);
}

} // namespace ui
