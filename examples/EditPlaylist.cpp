// Loads a Composition Playlist, gives it a new title and saves it.

#include "Example.h"

using namespace Korvel;

static void retitle(const Arguments& arguments)
{
    if (arguments.size() != 3)
        throw std::invalid_argument("Usage: EditPlaylist INPUT.xml TITLE OUTPUT.xml");

    Metadata::CPL::CompositionPlaylist playlist(arguments[0].c_str());
    playlist.setContentTitle(arguments[1].c_str());
    playlist.setId(Types::UUID::createUnique()); // a changed playlist is a new one
    playlist.setIssueDate(Types::DateTime::currentDateTime());

    Metadata::Visitors::SerializationVisitor writer;
    playlist.accept(writer);
    writer.serializeTo(arguments[2].c_str());
}

int main(int argc, char** argv) { return run(retitle, argc, argv); }
