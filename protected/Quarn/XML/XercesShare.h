#pragma once

namespace Quarn::XML {

/// Makes XML operations possible until stopXerces(). A second call changes nothing.
void startXerces();

/// Ends that. Xerces itself is terminated when the last XercesShare goes.
void stopXerces();

/// Keeps Xerces alive. Every XML operation holds one while it runs, and every document while it lives.
class XercesShare {
public:
    /// Throws InvalidState unless startXerces(), or the application itself, has initialised Xerces.
    XercesShare();

    /// Never fails, not even after stopXerces().
    XercesShare(const XercesShare&);

    XercesShare& operator=(const XercesShare&) = delete;
    ~XercesShare();
};

} // namespace Quarn::XML
