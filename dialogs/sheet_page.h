#pragma once
// One page of the table's property sheet together with its part of the copy map: the
// settings it edits, copied from the table into the page before the sheet opens and back
// only after OK. A page's file describes its map as tables of member pairs:
//
//   const CopyEntry<CStylePage, int> kStyleInts[] = {{&CCorvaneExtension::m_nFontSize, &CStylePage::m_nFontSize}, ...};
//   std::unique_ptr<SheetPage> MakeStyleSheetPage() { return MakeSheetPage<CStylePage>({.ints = kStyleInts, ...}); }
#include <memory>
#include <span>

#include "core/extension.h"
#include "platform/ui/property_page.h"

template <class PageClass, class Value>
struct CopyEntry {
    Value CCorvaneExtension::*setting;
    Value PageClass::*member;
};

template <class PageClass>
struct CopyMap {
    std::span<const CopyEntry<PageClass, Text>> texts = {};
    std::span<const CopyEntry<PageClass, int>> ints = {};  // ints and flags
    std::span<const CopyEntry<PageClass, COLORREF>> colors = {};
    std::span<const CopyEntry<PageClass, TextList>> lists = {};  // copied element by element
};

class SheetPage {
public:
    virtual ~SheetPage() = default;
    virtual CPropertyPage& Page() = 0;
    virtual void CopyIn(const CCorvaneExtension& table) = 0;
    virtual void CopyOut(CCorvaneExtension& table) = 0;
};

template <class PageClass>
class SheetPageOf : public SheetPage {
public:
    explicit SheetPageOf(const CopyMap<PageClass>& map) : m_map(map) {}

    CPropertyPage& Page() override { return m_page; }
    PageClass& Concrete() { return m_page; }

    void CopyIn(const CCorvaneExtension& table) override {
        In(m_map.texts, table);
        In(m_map.ints, table);
        In(m_map.colors, table);
        In(m_map.lists, table);
    }
    void CopyOut(CCorvaneExtension& table) override {
        Out(m_map.texts, table);
        Out(m_map.ints, table);
        Out(m_map.colors, table);
        Out(m_map.lists, table);
    }

private:
    template <class Value>
    void In(std::span<const CopyEntry<PageClass, Value>> entries, const CCorvaneExtension& table) {
        for (const auto& entry : entries) m_page.*entry.member = table.*entry.setting;
    }
    template <class Value>
    void Out(std::span<const CopyEntry<PageClass, Value>> entries, CCorvaneExtension& table) const {
        for (const auto& entry : entries) table.*entry.setting = m_page.*entry.member;
    }

    PageClass m_page;
    CopyMap<PageClass> m_map;
};

template <class PageClass>
std::unique_ptr<SheetPage> MakeSheetPage(const CopyMap<PageClass>& map) {
    return std::make_unique<SheetPageOf<PageClass>>(map);
}

// For a page whose file copies with a pair of functions of its own.
template <class PageClass>
class SheetPageCopiedBy : public SheetPage {
public:
    using CopyInFunction = void (*)(const CCorvaneExtension&, PageClass&);
    using CopyOutFunction = void (*)(const PageClass&, CCorvaneExtension&);
    SheetPageCopiedBy(CopyInFunction copyIn, CopyOutFunction copyOut) : m_copyIn(copyIn), m_copyOut(copyOut) {}

    CPropertyPage& Page() override { return m_page; }
    void CopyIn(const CCorvaneExtension& table) override { m_copyIn(table, m_page); }
    void CopyOut(CCorvaneExtension& table) override { m_copyOut(m_page, table); }

private:
    PageClass m_page;
    CopyInFunction m_copyIn;
    CopyOutFunction m_copyOut;
};

template <class PageClass>
std::unique_ptr<SheetPage> MakeSheetPage(void (*copyIn)(const CCorvaneExtension&, PageClass&),
                                         void (*copyOut)(const PageClass&, CCorvaneExtension&)) {
    return std::make_unique<SheetPageCopiedBy<PageClass>>(copyIn, copyOut);
}
