/*
 * Gathers packages and track files for one target folder and writes them out as a delivery.
 * Packages and track file resources are registered first; packageDelivery() then checks the track
 * files, links them into each package and hands all packages to the DeliveryWriter. The Asset Map
 * is shared by these steps and lives as long as the packager, so a later call builds on the
 * entries of earlier ones.
 */
#include <Korvel/Delivery/IMFPackager.h>

#include "DeliveryWriter.h"
#include "TrackFileLinks.h"
#include "TrackFileResourceManager.h"

#include <Korvel/ImplementDynamicAllocation.h>
#include <Korvel/ItemList.h>
#include <Korvel/Log.h>
#include <Korvel/Throw.h>
#include <Murel/Exceptions.h>
#include <Quarn/DataIO/Paths.h>
#include <Quarn/XML/XercesFailure.h>

namespace Korvel::Delivery {

using namespace Metadata;

// The order of the members matters: the last two are initialized from the target and the Asset Map
// above them. The writer keeps references to m_assetMap and m_trackFiles, so an Impl must stay
// where it was created. Its folder is a copy, which a later change of m_target would not reach.
struct IMFPackager::Impl {
    boost::filesystem::path m_target;
    AM::AssetMap m_assetMap;
    ChildList<InteroperableMasterPackage> m_packages{L"IMFPackager", L"interoperableMasterPackages"};
    TrackFileResourceManager m_trackFiles{m_assetMap, m_target};
    DeliveryWriter m_writer{m_assetMap, m_trackFiles, m_target};
};

KORVEL_IMPLEMENT_DYNAMIC_ALLOCATION(IMFPackager)

IMFPackager::IMFPackager(const wchar_t* targetPath, const Types::UserText& creator, const Types::UserText& issuer)
    : m_impl(new Impl{.m_target = Quarn::DataIO::toPath(requireText(targetPath)),
                      .m_assetMap{creator, 1, Types::DateTime::currentDateTime(), issuer}})
{
    KORVEL_LOG(INFO, L"Setting-up IMFPackager to the following target location: ", targetPath, L". Creator: ",
               creator.text(), L"; Issuer: ", issuer.text(), L".");
}

IMFPackager::~IMFPackager() = default;

std::size_t IMFPackager::interoperableMasterPackageCount() const { return m_impl->m_packages.size(); }

const InteroperableMasterPackage& IMFPackager::interoperableMasterPackage(std::size_t index) const
{
    return *m_impl->m_packages.at(index);
}

InteroperableMasterPackage& IMFPackager::interoperableMasterPackage(std::size_t index)
{
    return *m_impl->m_packages.at(index);
}

void IMFPackager::appendInteroperableMasterPackage(Core::KorvelPtr<InteroperableMasterPackage> package)
{
    m_impl->m_packages.append(package, "package.get () != nullptr",
                              L"Cannot append a nullptr InteroperableMasterPackage to an IMFPackager.");
}

// Drops the packages only: Asset Map entries, registered track files and the writer's record of
// its entries remain.
void IMFPackager::clearInteroperableMasterPackages() { m_impl->m_packages.clear(); }

const AM::AssetMap& IMFPackager::assetMap() const { return m_impl->m_assetMap; }
AM::AssetMap& IMFPackager::assetMap() { return m_impl->m_assetMap; }

Core::KorvelPtr<CPL::TrackFileResource> IMFPackager::registerTrackFileResource(const wchar_t* path)
try {
    return m_impl->m_trackFiles.registerTrackFileResource(requireText(path));
} catch (...) {
    // Must be called inside a handler, as it deals with the exception in flight.
    Quarn::XML::rethrowXercesFailure();
}

IMFDeliveryReference IMFPackager::packageDelivery()
{
    try {
        KORVEL_LOG(INFO, L"IMFPackager::packageDelivery executing.");
        m_impl->m_trackFiles.requireUnchanged();
        // Read-only packages are linked too. All linking is done before the writer starts, so a
        // failure here comes before any document is staged.
        for (const auto& package : m_impl->m_packages)
            linkTrackFiles(*package, m_impl->m_trackFiles, m_impl->m_assetMap);
        IMFDeliveryReference reference = m_impl->m_writer.write(m_impl->m_packages);
        KORVEL_LOG(INFO, L"IMFPackager::packageDelivery finished.");
        return reference;
    } catch (const Murel::Exceptions::BaseException& error) {
        // Thrown from within a handler, this is not caught by the catch (...) next to it, and so
        // reaches the caller as it is.
        KORVEL_THROW(MurelException, L"Murel exception thrown while performing IMFPackager::packageDelivery (): ",
                     error.message());
    } catch (...) {
        Quarn::XML::rethrowXercesFailure();
    }
}

} // namespace Korvel::Delivery
