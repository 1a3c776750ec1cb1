#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/DataIO/IDataSource.h>
#include <Murel/DataIO/RandomAccessDataSource.h>
#include <Murel/Templates/SharedPtr.h>

/// Turns a data source of the library into one of Murel's, and the other way round.
///
/// The result shares the source. Converting it back gives the source itself. A null source is an IOError.
namespace Korvel::DataIO::DataIOInterop {

KORVEL_API Murel::Templates::SharedPtr<Murel::DataIO::RandomAccessDataSource>
adapt_source(Core::KorvelPtr<IDataSource> source);
KORVEL_API Core::KorvelPtr<IDataSource>
adapt_source(Murel::Templates::SharedPtr<Murel::DataIO::RandomAccessDataSource> source);

} // namespace Korvel::DataIO::DataIOInterop
