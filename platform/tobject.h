// SPDX-License-Identifier: MIT
// The root of every component: what an event hands over as its Sender.
#pragma once

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};
