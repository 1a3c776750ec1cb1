/*
 * Makes many XML texts out of one, each by a single edit. forEachVariant parses the text once to
 * walk its elements, and editsOf picks the edits that suit each of them. Every edit is applied to
 * the element with the same index in a freshly parsed copy, which is saved and passed to the
 * visitor. The edits come from fixed tables or are built from the element's attributes and text.
 */
#include "Variants.h"

#include <Quarn/XML/XMLManager.h>

#include <xercesc/dom/DOM.hpp>

#include <vector>

namespace Testing {

using Quarn::XML::XMLManager;
using namespace xercesc;

namespace {

constexpr const char16_t* SIGNATURE = u"http://www.w3.org/2000/09/xmldsig#";

/// For any two simple types of the schemas, and their near relatives, one of these is valid for just one of them.
constexpr const char16_t* VALUES[] = {u"",
                                      u"QUJD",
                                      u"de",
                                      u"a:b",
                                      u"%",
                                      u"0",
                                      u"1",
                                      u"-1",
                                      u"1.5",
                                      u"true",
                                      u"99999999999999999999",
                                      u"24 0",
                                      u"1 2 3",
                                      u"-9999999999 1",
                                      u"99999999999999999999 1",
                                      u"2016-03-01"};

// A named change. The function may remove or replace the element it is given, so the caller must
// not use that element afterwards.
struct Edit {
    std::u16string m_name;
    std::function<void(DOMElement&)> m_apply;
};

// Cuts each UTF-16 unit down to one char, which keeps ASCII intact. It serves the descriptions,
// not the documents.
std::string narrow(const std::u16string& text) { return {text.begin(), text.end()}; }

void drop(DOMNode* node)
{
    // Null is allowed, since cutToBaseType passes the last child element even if there is none.
    if (node)
        node->getParentNode()->removeChild(node);
}

void append(DOMElement& parent, const char16_t* uri, const char16_t* name, const char16_t* text = u"")
{
    // appendChild returns the new child, so the text goes there and not into the parent.
    parent.appendChild(parent.getOwnerDocument()->createElementNS(uri, name))->setTextContent(text);
}

void replace(DOMElement& node, const char16_t* uri)
{
    node.getParentNode()->replaceChild(node.getOwnerDocument()->createElementNS(uri, u"Unknown"), &node);
}

/// A deep copy without Id attributes: one that occurs twice would hide the verdict on the element.
DOMElement* twinOf(const DOMElement& element)
{
    // The shallow copy brings the attributes but no children. The children are copied by recursion
    // because a deep clone would keep the Id attributes further down.
    auto* twin = static_cast<DOMElement*>(element.cloneNode(false));
    twin->removeAttribute(u"Id");
    for (const DOMNode* child = element.getFirstChild(); child; child = child->getNextSibling()) {
        const bool isElement = child->getNodeType() == DOMNode::ELEMENT_NODE;
        twin->appendChild(isElement ? twinOf(*static_cast<const DOMElement*>(child)) : child->cloneNode(false));
    }
    return twin;
}

void swapWithNext(DOMElement& node)
{
    // Inserting a node that is already in the tree moves it. A last element has no successor and
    // leaves the variant unchanged.
    if (DOMElement* next = node.getNextElementSibling())
        node.getParentNode()->insertBefore(next, &node);
}

void dropWithTheRest(DOMElement& node)
{
    // The siblings go first: once removed, the node would no longer lead to them.
    while (DOMNode* next = node.getNextSibling())
        drop(next);
    drop(&node);
}

void repeatContent(DOMElement& node)
{
    // The twin is complete before anything is appended, so the loop does not chase its own
    // additions. Each appendChild takes the child away from the twin, which empties it and ends
    // the loop.
    for (DOMElement* twin = twinOf(node); twin->hasChildNodes();)
        node.appendChild(twin->getFirstChild());
}

void cutToBaseType(DOMElement& node)
{
    // An extended type puts its own elements behind those of its base. Without xsi:type and the
    // last element, content extended by one element fits the base type again.
    node.removeAttribute(u"xsi:type");
    drop(node.getLastElementChild());
}

// These act on the element's place among its siblings and need a parent element. The last two
// differ in the namespace of the replacement, because a wildcard may take one and refuse the
// other.
const std::vector<Edit> CHILD_EDITS = {
    {u"dropped", [](DOMElement& node) { drop(&node); }},
    {u"dropped with the rest", dropWithTheRest},
    {u"doubled", [](DOMElement& node) { node.getParentNode()->insertBefore(twinOf(node), &node); }},
    {u"swapped with the next", swapWithNext},
    {u"made a stranger", [](DOMElement& node) { replace(node, u"urn:other"); }},
    {u"made unknown", [](DOMElement& node) { replace(node, node.getParentNode()->getNamespaceURI()); }},
};

/// These tell the kinds of wildcard apart, mixed content from plain, and an abstract type from a concrete one.
const std::vector<Edit> CONTENT_EDITS = {
    {u"with its content twice", repeatContent},
    {u"with text", [](DOMElement& node) { node.appendChild(node.getOwnerDocument()->createTextNode(u"x")); }},
    {u"with a stranger", [](DOMElement& node) { append(node, u"urn:other", u"Unknown"); }},
    {u"with a key name", [](DOMElement& node) { append(node, SIGNATURE, u"KeyName"); }},
    {u"with a bad digest", [](DOMElement& node) { append(node, SIGNATURE, u"DigestValue", u"%"); }},
    {u"cut to its base type", cutToBaseType},
};

void addValueEdits(const DOMElement& element, std::vector<Edit>& edits)
{
    std::vector<std::u16string> values(std::begin(VALUES), std::end(VALUES));
    // The element's own text behind a blank shows whether its type ignores surrounding white
    // space.
    values.push_back(std::u16string(u" ") + element.getTextContent());
    // The edit outlives the loop variable, so it captures the string by copy.
    for (const std::u16string& value : values)
        edits.push_back({u"set to '" + value + u"'", [=](DOMElement& node) { node.setTextContent(value.c_str()); }});
}

void addAttributeEdits(const std::u16string& name, std::vector<Edit>& edits)
{
    edits.push_back({u"without " + name, [=](DOMElement& node) { node.removeAttribute(name.c_str()); }});
    // The attribute exists in the copy because its name was read from the same element of the same
    // text.
    for (const char16_t* value : VALUES)
        edits.push_back({u"with " + name + u"='" + value + u"'",
                         [=](DOMElement& node) { node.getAttributeNode(name.c_str())->setValue(value); }});
}

std::vector<Edit> editsOf(const DOMElement& element)
{
    // Every element gets this one, whether or not its type allows the attribute.
    std::vector<Edit> edits{{u"with a language", [](DOMElement& node) { node.setAttribute(u"language", u"en"); }}};
    // The parent of the root is the document itself, where siblings of an element have no place.
    if (element.getParentNode() != element.getOwnerDocument())
        edits.insert(edits.end(), CHILD_EDITS.begin(), CHILD_EDITS.end());
    // An element with child elements, or with an Algorithm attribute, is taken to have complex
    // content. Any other is taken for a simple value and gets new texts instead.
    if (element.getFirstElementChild() || element.hasAttribute(u"Algorithm"))
        edits.insert(edits.end(), CONTENT_EDITS.begin(), CONTENT_EDITS.end());
    else
        addValueEdits(element, edits);
    for (XMLSize_t index = 0; index < element.getAttributes()->getLength(); ++index) {
        // Namespace declarations are left alone, since changing them would affect far more than
        // one attribute.
        if (const std::u16string name = element.getAttributes()->item(index)->getNodeName();
            !name.starts_with(u"xmlns"))
            addAttributeEdits(name, edits);
    }
    return edits;
}

// Counts elements in document order and gives null behind the last one, which ends the loop in
// forEachVariant.
DOMElement* elementAt(const DOMDocument& document, XMLSize_t index)
{
    return static_cast<DOMElement*>(document.getElementsByTagName(u"*")->item(index));
}

} // namespace

void forEachVariant(const std::string& text, const VariantVisitor& visit)
{
    // Parsing again for each edit keeps the changes from adding up, and without schemas no verdict
    // is passed at this stage.
    const auto load = [&] {
        return XMLManager::loadFromMemory(reinterpret_cast<const unsigned char*>(text.data()), text.size(), {});
    };
    const auto original = load();
    for (XMLSize_t index = 0; const DOMElement* element = elementAt(*original, index); ++index) {
        // With the edit's name this gives a description such as "element 3, Id, dropped", which is
        // enough to find the change again.
        const std::string place = "element " + std::to_string(index) + ", " + narrow(element->getTagName()) + ", ";
        for (const Edit& edit : editsOf(*element)) {
            const auto variant = load();
            edit.m_apply(*elementAt(*variant, index));
            const auto bytes = XMLManager::saveToBuffer(*variant, false);
            visit(place + narrow(edit.m_name), {bytes.ptr(), bytes.ptr() + bytes.size()});
        }
    }
}

} // namespace Testing
