// The object tree: every component has an owner that destroys it, and a name by which the
// stored layout refers to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TObject {
public:
  TObject() = default;
  TObject(const TObject &) = delete;
  TObject &operator=(const TObject &) = delete;
  virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
  explicit TComponent(TComponent *Owner);
  ~TComponent() override;

  TComponent *Owner() const { return FOwner; }
  std::string Name;

  // Takes ownership; the component is destroyed with its owner, last made first.
  template <class T> T *Own(std::unique_ptr<T> Component) {
    T *Raw = Component.get();
    FComponents.push_back(std::move(Component));
    return Raw;
  }

protected:
  void DestroyComponents();

private:
  TComponent *FOwner = nullptr;
  std::vector<std::unique_ptr<TComponent>> FComponents;
};
