// SPDX-License-Identifier: MIT
#include "platform/tcomponent.h"

#include <algorithm>

// Keeps the owner's list and the owned component's back pointer in step: construction adds the
// component, destruction takes it out. Owned parts go before the component leaves its own owner.
// The list keeps creation order.
TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_ != nullptr) {
        owner_->components_.push_back(this);
    }
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_ != nullptr) {
        std::erase(owner_->components_, this);
        // The derived destructors have already run, so the owner may use the pointer for its
        // identity only.
        owner_->ComponentRemoved(this);
    }
}

TComponent* TComponent::FindComponent(QStringView name) const {
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [name](const TComponent* c) { return c->Name() == name; });
    return found == components_.end() ? nullptr : *found;
}

bool TComponent::SetLayoutProperty(std::string_view /*property*/, const LayoutValue& /*value*/) {
    return false;
}

void TComponent::DestroyComponents() {
    // Each component erases itself from the list as it goes.
    while (!components_.empty()) {
        delete components_.back();
    }
}

void TComponent::ComponentRemoved(TComponent* /*component*/) {}
