// SPDX-License-Identifier: MIT
// Shows the exception being handled through the application object: an Exception as it is,
// anything else as an Exception with an empty message. Call it only inside a catch block.
#pragma once

void showCurrentException() noexcept;
