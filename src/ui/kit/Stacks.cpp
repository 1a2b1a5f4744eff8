/*
 * Builds the margin-free row and column layouts that screens are made of, both from one template.
 */
#include "ui/kit/Stacks.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace sorvane::ui {
namespace {

template <typename Layout>
Layout* stack(int spacing, QWidget* owner) {
    // Given an owner, the new layout becomes that widget's layout at once.
    auto* layout = owner ? new Layout(owner) : new Layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace

QVBoxLayout* column(int spacing, QWidget* owner) { return stack<QVBoxLayout>(spacing, owner); }

QHBoxLayout* row(int spacing, QWidget* owner) { return stack<QHBoxLayout>(spacing, owner); }

}  // namespace sorvane::ui
