// The page object of type P in the program's list of pages (tests reach a page's state through
// it).
#pragma once

#include "shell/app/state.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

namespace shelltest {

template <class P> P& page_of()
{
    P* found = nullptr;
    shell::state().registry.each_page([&found](shell::Page& page) {
        if (found == nullptr)
            found = dynamic_cast<P*>(&page);
    });
    if (found == nullptr) {
        ADD_FAILURE() << "no page " << typeid(P).name() << " in the list";
        throw std::logic_error("no such page");
    }
    return *found;
}

} // namespace shelltest
