// SPDX-License-Identifier: MIT
// A test fixture with a folder of its own for the files a tool reads and writes, removed after
// each test: named for the process and the test, so that tests run in parallel do not meet.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string(test->test_suite_name()) + "_" + std::to_string(::getpid()) + "_" +
               test->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        const std::filesystem::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    std::filesystem::path dir;
};
