// SPDX-License-Identifier: MIT
// A named part of the program that belongs to an owner: the owner destroys what it owns,
// newest first, and a component that is destroyed earlier leaves its owner's list.
#pragma once

#include <QString>
#include <span>
#include <string_view>
#include <vector>

#include "platform/tobject.h"

class LayoutValue;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    [[nodiscard]] TComponent* Owner() const { return owner_; }
    [[nodiscard]] const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

    [[nodiscard]] std::span<TComponent* const> Components() const { return components_; }
    [[nodiscard]] TComponent* FindComponent(QStringView name) const;

    // Sets one property from the form's layout description. False when the class has no
    // property of that name; a value it cannot take throws LayoutValueError.
    virtual bool SetLayoutProperty(std::string_view property, const LayoutValue& value);

protected:
    // Destroys every owned component now; for owners that must outlive their parts.
    void DestroyComponents();
    // Called when an owned component leaves, while it is being destroyed.
    virtual void ComponentRemoved(TComponent* component);

private:
    TComponent* owner_;
    QString name_;
    std::vector<TComponent*> components_;
};
