#pragma once

#include <any>
#include <vector>

// A sheet's questions as values, as its generator drew them (operands,
// operation, the form asked): a topic records a list of its own question
// type, and reads it back to work out the answers (`answers(const
// MadeSheet &)`). Recording never changes a draw, a text of the question
// table or the page. Empty where a topic records nothing.
class QuestionValues
{
public:
    QuestionValues() = default;

    template <class Question>
    static QuestionValues of(std::vector<Question> questions)
    {
        QuestionValues v;
        v.m_list = std::move(questions);
        return v;
    }

    // The list recorded, when it is a list of `Question`; else none.
    template <class Question>
    const std::vector<Question> *list() const
    {
        return std::any_cast<std::vector<Question>>(&m_list);
    }

    bool empty() const { return !m_list.has_value(); }

private:
    std::any m_list;
};
