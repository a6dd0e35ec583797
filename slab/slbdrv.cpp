#include "slbdrv.hpp"

#include "platform/io/listing_file.hpp"
#include "platform/io/program.hpp"

namespace pave::slab {

void SLBDRV(Console& console, const std::vector<std::string>& args, const std::string& listing_path) {
  std::string name = ask_data_file_name(console, " INPUT THE DATA FILE NAME: (A14)    ", args, 3);
  FieldReader in = open_data_file(name, listing_path);
  ListingFile io(listing_path);
  int nprob = 0;
  in.read("16I5", {nprob});
  write(io, R"(5X "NUMBER OF PROBLEMS TO BE SOLVED (NPROB) =" I5)", nprob);
  write(console, R"(/ / / " YOUR COMPLETE OUTPUT IS STORED IN FILE TORVA.TXT")");
}

}  // namespace pave::slab
