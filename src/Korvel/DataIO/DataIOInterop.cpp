/*
 * Lets a data source of one library serve where the other's interface is expected. Each adapter
 * shares ownership of the source it wraps and forwards calls to it, so both sides move the same
 * read position. adapt() chooses between wrapping a source and taking an existing wrapper off.
 */
#include <Korvel/DataIO/DataIOInterop.h>

#include <Korvel/Throw.h>

namespace Korvel::DataIO::DataIOInterop {

namespace {

using KorvelSource = Core::KorvelPtr<IDataSource>;
using MurelSource = Murel::Templates::SharedPtr<Murel::DataIO::RandomAccessDataSource>;

struct IDataSource_to_MurelRandomAccessDataSource_Adapter : Murel::DataIO::RandomAccessDataSource {
    explicit IDataSource_to_MurelRandomAccessDataSource_Adapter(const KorvelSource& source) : m_source(source) {}

    std::uint64_t absoluteOffset() const override { return m_source->position(); }
    std::uint64_t read(std::uint8_t* buffer, std::uint64_t size) override { return m_source->read(buffer, size); }
    std::uint64_t remaining() const override { return m_source->remaining(); }

    std::uint64_t seek(std::uint64_t position) override
    {
        m_source->seek(position);
        return position;
    }

    KorvelSource m_source;
};

struct MurelRandomAccessDataSource_to_IDataSource_Adapter : IDataSource {
    explicit MurelRandomAccessDataSource_to_IDataSource_Adapter(const MurelSource& source) : m_source(source) {}

    std::uint64_t position() const override { return m_source->absoluteOffset(); }
    std::uint64_t remaining() override { return m_source->remaining(); }
    std::size_t read(std::uint8_t* buffer, std::size_t size) override { return m_source->read(buffer, size); }

    std::uint64_t seek(std::uint64_t position) override
    {
        // A Murel source tells where it arrived, and anything but the target becomes an exception.
        // If 100 is asked for and 80 reached, the message names both.
        if (const std::uint64_t reached = m_source->seek(position); reached != position)
            KORVEL_THROW(IOError, L"Error happened while doing seek to a position ", position, L". Position sought: ",
                         reached, L".");
        return position;
    }

    MurelSource m_source;
};

// Opposite is the adapter for the other direction. A source that is already one gives back what it
// wraps, so a round trip yields the original source and not two layers of forwarding.
template <typename Adapter, typename Opposite, typename Source>
auto adapt(const Source& source) -> decltype(Opposite::m_source)
{
    // Has to come first: the cast of a null pointer just yields null, and the code would go on to
    // wrap nothing.
    KORVEL_ENFORCE(IOError, source, "m_source.get () != nullptr", L"NULL source is not expected.");
    if (const auto* opposite = dynamic_cast<const Opposite*>(source.get()))
        return opposite->m_source;
    return new Adapter(source);
}

using ToMurel = IDataSource_to_MurelRandomAccessDataSource_Adapter;
using FromMurel = MurelRandomAccessDataSource_to_IDataSource_Adapter;

} // namespace

MurelSource adapt_source(KorvelSource source) { return adapt<ToMurel, FromMurel>(source); }
KorvelSource adapt_source(MurelSource source) { return adapt<FromMurel, ToMurel>(source); }

} // namespace Korvel::DataIO::DataIOInterop
