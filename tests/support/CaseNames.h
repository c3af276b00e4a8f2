#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace TestSupport {

// Names a parameterised test after its case's `name` instead of its index or its bytes.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return std::string(info.param.name);
    }
};

// Names a test played once per language after the language: "English" for "en".
struct LanguageName {
    static std::string of(std::string_view languageID) {
        if (languageID == "en") return "English";
        if (languageID == "ru") return "Russian";
        return std::string(languageID);
    }
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return of(info.param);
    }
};

} // namespace TestSupport
