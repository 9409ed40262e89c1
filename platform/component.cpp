/*
 * Destroys owned components newest first, one pop at a time, before the owner itself goes.
 */
#include "platform/component.h"

TComponent::TComponent(TComponent *Owner) : FOwner(Owner) {}

TComponent::~TComponent() {
  DestroyComponents();
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) FComponents.pop_back();
}
