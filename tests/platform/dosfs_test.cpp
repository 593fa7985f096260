// dosfs: DOS paths, drives and files over a small host tree in a temporary folder.
#include "platform/dosfs.h"

#include "platform/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string real(const std::string& p) {
  char buf[PATH_MAX];
  return ::realpath(p.c_str(), buf) ? buf : p;
}

void put(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string get(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

// What the seams do, set by each test (the seams take no captures).
int lock_error = 0;              // the errno of a refused writer's lock; 0 = the system's lock
std::string swap_at_lock;        // a host path put in the place of the temporary as it is locked
const char* refused_open = "";   // the name ending whose open fails with open_error
int open_error = 0;
FileReplacement* open_when_closed = nullptr;   // opened as the first temporary is let go

// C: and D: over two folders of a fresh temporary tree; C:\ is current.
class DosFs : public ::testing::Test {
 protected:
  std::string root, c, d;

  void SetUp() override {
    char tmpl[] = "/tmp/dosfs_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root = real(tmpl);
    c = root + "/c";
    d = root + "/d";
    put(c + "/save/game1.zeb", "saved");
    put(c + "/ip.dat", "");
    put(d + "/2dsmacks/money.smk", "SMK2");
    put(d + "/GFX/Palette/zeb.pal", std::string(768, '\0'));
    dosfs_set_write_limit(-1);
    Init("C=" + c + ";D=" + d, c);
  }
  void TearDown() override {
    replace_file_seams = {};
    lock_error = 0;
    swap_at_lock.clear();
    refused_open = "";
    open_error = 0;
    open_when_closed = nullptr;
    std::string err;
    dosfs_set_write_limit(-1);
    dosfs_init("C=/", "/", err);   // closes whatever a test left open
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  void Init(const std::string& drives, const std::string& cwd) {
    std::string err;
    ASSERT_TRUE(dosfs_init(drives, cwd, err)) << err;
  }
  std::string Cwd(int drive = -1) {
    char buf[256];
    bool ok = drive < 0 ? dos_getcwd(buf, sizeof buf) : dos_getcwd_drive(drive, buf, sizeof buf);
    return ok ? buf : "<fail>";
  }
  std::string Resolve(const char* p) {
    std::string host;
    if (!dosfs_resolve(p, host)) return "<refused>";
    return host.compare(0, root.size(), root) == 0 ? host.substr(root.size()) : host;
  }
};

TEST_F(DosFs, ResolvesDosPathsCaseInsensitively) {
  put(c + "/hands/gun.anm", "");
  struct Case { const char* dos; const char* host; };
  const Case cases[] = {
    {"SAVE\\GAME1.ZEB", "/c/save/game1.zeb"},
    {"D:2dsmacks//money.smk", "/d/2dsmacks/money.smk"},
    {"d:\\gfx\\PALETTE\\ZEB.PAL", "/d/GFX/Palette/zeb.pal"},
    {"C:/save\\\\\\GAME1.zeb", "/c/save/game1.zeb"},
    {"\\SAVE\\GAME1.ZEB", "/c/save/game1.zeb"},
    {".\\save\\.\\game1.zeb", "/c/save/game1.zeb"},
    {"HANDS\\", "/c/hands"},
    {"C:", "/c"},
    {"C:\\", "/c"},
    {"SAVE\\NEW.ZEB", "/c/save/NEW.ZEB"},          // a new name keeps its spelling
    {"..\\x", "<refused>"},
    {"save\\..\\save\\game1.zeb", "<refused>"},
    {"C:\\..", "<refused>"},
    {"...\\x", "<refused>"},
    {"E:\\x", "<refused>"},                        // unmapped drive
    {"nodir\\new.zeb", "<refused>"},              // parent missing
    {"ip.dat\\x", "<refused>"},                   // parent is a file
    {"save\\*.zeb", "<refused>"},
    {"save\\a:b", "<refused>"},
    {"", "<refused>"},
  };
  for (const Case& k : cases) EXPECT_EQ(Resolve(k.dos), k.host) << k.dos;
  EXPECT_EQ(Resolve(nullptr), "<refused>");
}

// How the layer splits a path into the folder and the name in it, and compares names, for the
// modules that build paths beside a file (a replacement's temporaries); each folder given resolves
// to the folder the name lies in.
TEST_F(DosFs, SplitsPathsIntoFolderAndNameAndComparesNamesWithoutCase) {
  struct Case { const char* dos; const char* folder; const char* name; const char* host; };
  const Case cases[] = {
    {"SAVE\\GAME1.ZEB", "SAVE", "GAME1.ZEB", "/c/save"},
    {"C:/save//game1.zeb", "C:/save/", "game1.zeb", "/c/save"},
    {"ip.dat", ".", "ip.dat", "/c"},
    {"C:ip.dat", "C:.", "ip.dat", "/c"},
    {"\\ip.dat", "\\", "ip.dat", "/c"},
    {"D:\\2dsmacks\\money.smk", "D:\\2dsmacks", "money.smk", "/d/2dsmacks"},
    {"D:\\x", "D:\\", "x", "/d"},
  };
  for (const Case& k : cases) {
    const std::string dos = k.dos;
    EXPECT_EQ(dos_folder_of(dos), k.folder) << k.dos;
    EXPECT_EQ(dos.substr(dos_name_start(dos)), k.name) << k.dos;
    EXPECT_EQ(Resolve(dos_folder_of(dos).c_str()), k.host) << k.dos;
  }
  EXPECT_EQ(dosfs_host_folder("/a/b/c.txt"), "/a/b");
  EXPECT_EQ(dosfs_host_folder("/c.txt"), "/");
  EXPECT_EQ(dosfs_host_folder("c.txt"), ".");
  EXPECT_TRUE(dos_same_name("Game1.Zeb.$$$", "GAME1.ZEB.$$$"));
  EXPECT_FALSE(dos_same_name("GAME1.ZEB", "GAME1.ZE"));
  EXPECT_FALSE(dos_same_name("GAME1.ZEB", "GAME1.ZEC"));
  EXPECT_FALSE(dos_same_name("\xc4", "\xe4"));   // letters beyond ASCII keep their case
}

TEST_F(DosFs, PrefersExactCaseThenFirstInByteOrder) {
  put(c + "/Data.txt", "1");
  put(c + "/data.txt", "2");
  put(c + "/sub/x", "");
  put(c + "/SUB", "a file that must not hide the folder");
  EXPECT_EQ(Resolve("data.txt"), "/c/data.txt");
  EXPECT_EQ(Resolve("Data.txt"), "/c/Data.txt");
  EXPECT_EQ(Resolve("DATA.TXT"), "/c/Data.txt");
  EXPECT_EQ(Resolve("SUB\\X"), "/c/sub/x");
}

TEST_F(DosFs, EachDriveKeepsItsOwnDirectory) {
  EXPECT_EQ(dos_getdrive(), 2);
  EXPECT_EQ(Cwd(), "C:\\");
  ASSERT_TRUE(dos_chdir("SAVE"));
  EXPECT_EQ(Cwd(), "C:\\save");                  // names as they are on disk
  ASSERT_TRUE(dos_chdir("D:\\GFX"));
  EXPECT_EQ(Cwd(), "C:\\save");                  // D: changed, C: did not
  EXPECT_EQ(dos_getdrive(), 2);
  ASSERT_TRUE(dos_chdir("D:palette"));           // relative to D:'s own directory
  EXPECT_EQ(Cwd(3), "D:\\GFX\\Palette");
  EXPECT_TRUE(dos_exists("game1.zeb"));          // still relative to C:\save
  EXPECT_TRUE(dos_exists("D:ZEB.PAL"));

  ASSERT_TRUE(dos_setdrive(3));
  EXPECT_EQ(Cwd(), "D:\\GFX\\Palette");
  EXPECT_TRUE(dos_exists("zeb.pal"));
  EXPECT_TRUE(dos_exists("\\2dsmacks\\money.smk"));   // a drive-less root is the current drive
  EXPECT_FALSE(dos_exists("\\save"));
  ASSERT_TRUE(dos_chdir("\\"));
  EXPECT_EQ(Cwd(), "D:\\");
  EXPECT_EQ(Cwd(2), "C:\\save");

  EXPECT_FALSE(dos_setdrive(4));
  EXPECT_FALSE(dos_setdrive(-1));
  EXPECT_FALSE(dos_setdrive(26));
  EXPECT_EQ(dos_getdrive(), 3);
  EXPECT_FALSE(dos_chdir("C:\\save\\game1.zeb"));   // a file
  EXPECT_FALSE(dos_chdir("C:\\nope"));
  EXPECT_FALSE(dos_chdir("C:\\save\\.."));
  EXPECT_EQ(Cwd(2), "C:\\save");
  EXPECT_FALSE(dos_getcwd_drive(4, nullptr, 0));

  char small[4];
  EXPECT_FALSE(dos_getcwd_drive(2, small, sizeof small));   // "C:\save" does not fit
}

TEST_F(DosFs, InitFollowsTheHostFolder) {
  fs::create_directories(c + "/games/Sub");
  fs::create_directories(d + "/inner");

  Init("C=" + c + ";D=" + d, c + "/games/Sub");
  EXPECT_EQ(dos_getdrive(), 2);
  EXPECT_EQ(Cwd(), "C:\\games\\Sub");

  // Nested mappings: the longest mapped prefix wins.
  Init("C=" + root + ";D=" + d, d + "/inner");
  EXPECT_EQ(dos_getdrive(), 3);
  EXPECT_EQ(Cwd(), "D:\\inner");
  EXPECT_EQ(Cwd(2), "C:\\");

  // Outside every mapped folder: C:\.
  Init("C=" + c + ";D=" + d, "/");
  EXPECT_EQ(dos_getdrive(), 2);
  EXPECT_EQ(Cwd(), "C:\\");

  // A folder that only shares a prefix of its name is not inside.
  fs::create_directories(root + "/cc");
  Init("C=" + c, root + "/cc");
  EXPECT_EQ(Cwd(), "C:\\");

  // No table: C: is the host folder itself.
  Init("", c + "/save");
  EXPECT_EQ(dos_getdrive(), 2);
  EXPECT_EQ(Cwd(), "C:\\");
  EXPECT_TRUE(dos_exists("GAME1.ZEB"));
  EXPECT_EQ(dosfs_drive_table(), "C=" + c + "/save");
}

TEST_F(DosFs, InitRefusesABadTable) {
  struct Case { std::string table; std::string named; };
  const Case cases[] = {
    {"C" + c, "C" + c},
    {"1=" + c, "\"1\""},
    {"CD=" + c, "CD=" + c},
    {"C=", "no folder given for C:"},
    {"", root + "/missing"},                       // no table, and the host folder is gone
    {"C=" + root + "/missing", root + "/missing"},
    {"C=" + c + "/ip.dat", c + "/ip.dat"},
    {"C=" + c + ";c=" + d, "twice"},
    {";", "no drive"},
  };
  for (const Case& k : cases) {
    std::string err;
    EXPECT_FALSE(dosfs_init(k.table, k.table.empty() ? root + "/missing" : c, err)) << k.table;
    EXPECT_NE(err.find(k.named), std::string::npos) << k.table << ": " << err;
  }
  // A refused table leaves the one in force alone.
  EXPECT_EQ(Resolve("D:\\2dsmacks\\MONEY.SMK"), "/d/2dsmacks/money.smk");
}

TEST_F(DosFs, ReadOnlyFilesStayReadOnlyEvenForRoot) {
  put(c + "/ro.dat", "keep");
  ::chmod((c + "/ro.dat").c_str(), 0444);
  for (const char* mode : {"w", "wb", "a", "r+", "w+b", "a+"})
    EXPECT_EQ(dos_fopen("RO.DAT", mode), nullptr) << mode;
  for (int flags : {int(DOS_O_WRONLY), int(DOS_O_RDWR), DOS_O_RDWR | DOS_O_BINARY,
                    DOS_O_WRONLY | DOS_O_CREAT | DOS_O_TRUNC | DOS_O_BINARY})
    EXPECT_EQ(dos_open("RO.DAT", flags), -1) << flags;
  EXPECT_EQ(get(c + "/ro.dat"), "keep");
  EXPECT_FALSE(dos_writable("ro.dat"));
  EXPECT_EQ(dos_getattr("ro.dat"), 0x21);

  DosFile* f = dos_fopen("RO.DAT", "rb");
  ASSERT_NE(f, nullptr);
  char buf[8] = {};
  EXPECT_EQ(dos_fread(buf, 1, sizeof buf, f), 4u);
  EXPECT_EQ(dos_fwrite("x", 1, 1, f), 0u);        // opened for reading only
  EXPECT_TRUE(dos_ferror(f));
  EXPECT_EQ(dos_fclose(f), 0);

  EXPECT_TRUE(dos_writable("SAVE\\GAME1.ZEB"));
  EXPECT_TRUE(dos_writable("SAVE"));
  EXPECT_FALSE(dos_writable("SAVE\\MISSING.ZEB"));
  EXPECT_EQ(dos_getattr("SAVE"), 0x10);
  EXPECT_EQ(dos_getattr("SAVE\\GAME1.ZEB"), 0x20);
  EXPECT_EQ(dos_getattr("nothing"), -1);
  EXPECT_EQ(dos_fopen("SAVE", "r"), nullptr);      // a folder is not a file
  EXPECT_EQ(dos_fopen("SAVE", "w"), nullptr);
}

TEST_F(DosFs, TextModeTranslatesLineEnds) {
  // ip.dat as the installer writes it: four lines, 41 bytes.
  DosFile* f = dos_fopen("IP.DAT", "wt");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dos_fprintf(f, "[DIRECTORY]\n%s\n", "c:\\vorlix"), 22);
  EXPECT_EQ(dos_fputs("[CD DRIVE]\nD:\\\n", f), 0);
  EXPECT_EQ(dos_fclose(f), 0);
  EXPECT_EQ(get(c + "/ip.dat"), "[DIRECTORY]\r\nc:\\vorlix\r\n[CD DRIVE]\r\nD:\\\r\n");

  // Reading: CR LF and a lone LF both end a line; a lone CR is data.
  put(c + "/t.txt", "one\r\ntwo\nthree\rx\r\n\r\nend\r");
  f = dos_fopen("T.TXT", "r");
  ASSERT_NE(f, nullptr);
  char line[50];
  std::vector<std::string> lines;
  while (dos_fgets(line, sizeof line, f)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one\n", "two\n", "three\rx\n", "\n", "end\r"}));
  EXPECT_TRUE(dos_feof(f));
  EXPECT_EQ(dos_ftell(f), 24);                     // positions are host bytes
  dos_fclose(f);

  // Binary modes are byte-exact both ways.
  const std::string raw("a\r\nb\n\r\x1a\0z", 9);
  f = dos_fopen("B.BIN", "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dos_fwrite(raw.data(), 1, raw.size(), f), raw.size());
  dos_fclose(f);
  EXPECT_EQ(get(c + "/B.BIN"), raw);
  std::string back(raw.size() + 4, '?');
  EXPECT_EQ(dos_read_file("b.bin", back.data(), back.size()), long(raw.size()));
  EXPECT_EQ(back.substr(0, raw.size()), raw);
}

TEST_F(DosFs, TextModeJoinsCrLfAcrossTheReadBuffer) {
  // CR LF pairs straddling every plausible buffer boundary.
  std::string host, expect;
  for (int i = 0; i < 3000; ++i) {
    host += "ab\r\n";
    expect += "ab\n";
  }
  for (size_t cut : {4095u, 8191u}) {
    put(c + "/big.txt", std::string(cut, 'x') + "\r\n" + host);
    DosFile* f = dos_fopen("BIG.TXT", "rt");
    ASSERT_NE(f, nullptr);
    std::string got(cut + 1 + expect.size() + 10, '?');
    size_t n = dos_fread(got.data(), 1, got.size(), f);
    got.resize(n);
    EXPECT_EQ(got, std::string(cut, 'x') + "\n" + expect) << cut;
    dos_fclose(f);
  }
}

TEST_F(DosFs, SeeksAndMixedReadWrite) {
  put(c + "/m.bin", "0123456789");
  DosFile* f = dos_fopen("M.BIN", "r+b");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dos_filelength(f), 10);
  EXPECT_EQ(dos_fgetc(f), '0');
  EXPECT_EQ(dos_fgetc(f), '1');
  EXPECT_EQ(dos_ftell(f), 2);
  EXPECT_EQ(dos_fwrite("AB", 1, 2, f), 2u);        // lands where reading stopped
  EXPECT_EQ(dos_fgetc(f), '4');
  EXPECT_EQ(dos_fseek(f, -1, SEEK_END), 0);
  EXPECT_EQ(dos_fgetc(f), '9');
  EXPECT_EQ(dos_fgetc(f), -1);
  EXPECT_TRUE(dos_feof(f));
  EXPECT_EQ(dos_fseek(f, 0, SEEK_SET), 0);
  EXPECT_FALSE(dos_feof(f));
  EXPECT_EQ(dos_fclose(f), 0);
  EXPECT_EQ(get(c + "/m.bin"), "01AB456789");

  f = dos_fopen("M.BIN", "ab");
  ASSERT_NE(f, nullptr);
  dos_fseek(f, 0, SEEK_SET);
  EXPECT_EQ(dos_fwrite("!", 1, 1, f), 1u);         // append mode always writes at the end
  dos_fclose(f);
  EXPECT_EQ(get(c + "/m.bin"), "01AB456789!");

  EXPECT_EQ(dos_fopen("M.BIN", "x"), nullptr);
  EXPECT_EQ(dos_fopen("M.BIN", "rz"), nullptr);
  EXPECT_EQ(dos_fopen("MISSING.BIN", "r"), nullptr);
  EXPECT_EQ(dos_fclose(nullptr), -1);
}

TEST_F(DosFs, CreateReusesAnEntryOtherwiseKeepsTheGivenCase) {
  DosFile* f = dos_fopen("SAVE\\GAME1.ZEB", "wb");   // the existing save/game1.zeb
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dos_fwrite("new", 1, 3, f), 3u);
  dos_fclose(f);
  EXPECT_EQ(get(c + "/save/game1.zeb"), "new");
  EXPECT_EQ(names_in(c + "/save"), (std::vector<std::string>{"game1.zeb"}));

  f = dos_fopen("C:SAVE/Game2.ZEB", "w");
  ASSERT_NE(f, nullptr);
  dos_fclose(f);
  EXPECT_EQ(names_in(c + "/save"), (std::vector<std::string>{"Game2.ZEB", "game1.zeb"}));
  struct stat st;
  ASSERT_EQ(::stat((c + "/save/Game2.ZEB").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IWUSR);
  EXPECT_TRUE(st.st_mode & S_IRUSR);

  // No host name ever holds a backslash.
  EXPECT_EQ(dos_open("save\\\\sub\\x", DOS_O_WRONLY | DOS_O_CREAT), -1);
  for (const auto& e : fs::recursive_directory_iterator(root))
    EXPECT_EQ(e.path().filename().string().find('\\'), std::string::npos) << e.path();
}

// A log opened without following links: a link in its place, to a file or to nowhere, is not
// opened and its target stays as it was (not emptied, not created); a plain file is opened.
TEST_F(DosFs, OpenWithoutLinksLeavesALinksTargetAlone) {
  put(root + "/outside", "precious");
  fs::create_symlink(root + "/outside", c + "/dlog.txt");
  fs::create_symlink(root + "/nowhere", c + "/debug.txt");
  for (const char* mode : {"w", "a", "r+"}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(dos_fopen_no_link("DLOG.TXT", mode), nullptr);
    EXPECT_EQ(dos_fopen_no_link("debug.txt", mode), nullptr);
  }
  EXPECT_EQ(get(root + "/outside"), "precious");
  EXPECT_FALSE(fs::exists(root + "/nowhere"));
  EXPECT_TRUE(fs::is_symlink(c + "/dlog.txt"));
  DosFile* f = dos_fopen_no_link("save\\game1.zeb", "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dos_fwrite("new", 1, 3, f), 3u);
  EXPECT_EQ(dos_fclose(f), 0);
  EXPECT_EQ(get(c + "/save/game1.zeb"), "new");
}

// A new file for a replacement never goes through a link or into an entry already there, in any
// case spelling; it takes the next free numbered name instead, and gives up when none is free.
TEST_F(DosFs, CreateNewTakesAFreshNameOverLinksAndLeftovers) {
  put(root + "/outside", "precious");
  fs::create_symlink(root + "/outside", c + "/save/game1.tmp");   // planted
  fs::create_symlink(root + "/nowhere", c + "/save/GAME1.T01");   // dangling
  put(c + "/save/game1.t02", "leftover");
  std::string used;
  DosFile* f = dos_fcreate_new("SAVE\\GAME1.TMP", used);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(used, "SAVE\\GAME1.T03");
  EXPECT_EQ(dos_fwrite("new", 1, 3, f), 3u);
  EXPECT_EQ(dos_fcommit(f), 0);
  EXPECT_EQ(dos_fclose(f), 0);
  EXPECT_EQ(get(c + "/save/GAME1.T03"), "new");
  EXPECT_EQ(get(root + "/outside"), "precious");
  EXPECT_EQ(get(c + "/save/game1.t02"), "leftover");
  EXPECT_FALSE(fs::exists(root + "/nowhere"));

  f = dos_fcreate_new("C:\\ip.dat.$$$", used);   // a name of its own when nothing is there
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(used, "C:\\ip.dat.$$$");
  dos_fclose(f);

  put(c + "/x.$$$", "");
  for (int i = 1; i <= 99; ++i) put(c + "/x.$" + std::to_string(i / 10) + std::to_string(i % 10), "");
  EXPECT_EQ(dos_fcreate_new("x.$$$", used), nullptr);
  dosfs_set_drive_read_only(3, true);
  EXPECT_EQ(dos_fcreate_new("D:\\new.tmp", used), nullptr);
  EXPECT_FALSE(fs::exists(d + "/new.tmp"));
}

// A replacement leaves alone the temporary of another one still being written (it clears only
// leftovers), so both land in turn; a full disk is told from other failures.
TEST_F(DosFs, AReplacementLeavesATemporaryBeingWrittenAlone) {
  FileReplacement first;
  ASSERT_TRUE(first.open("SAVE\\GAME1.ZEB")) << first.detail();
  ASSERT_TRUE(first.write("first", 5));
  EXPECT_EQ(replace_file("SAVE\\GAME1.ZEB", "second"), WriteFault::kNone);
  EXPECT_EQ(get(c + "/save/game1.zeb"), "second");
  ASSERT_TRUE(first.commit()) << first.detail();
  EXPECT_EQ(get(c + "/save/game1.zeb"), "first");
  EXPECT_EQ(names_in(c + "/save"), std::vector<std::string>{"game1.zeb"});

  dosfs_set_write_limit(3);
  std::string detail;
  EXPECT_EQ(replace_file("SAVE\\GAME1.ZEB", "third", &detail), WriteFault::kDiskFull);
  EXPECT_NE(detail.find("No space left"), std::string::npos) << detail;
  EXPECT_STREQ(write_fault_reason(WriteFault::kDiskFull), "disk full");
  EXPECT_EQ(get(c + "/save/game1.zeb"), "first");
  EXPECT_EQ(names_in(c + "/save"), std::vector<std::string>{"game1.zeb"});
}

// A replacement given up lets go of its temporary only once the name is gone: a second
// replacement of the same file that starts in between makes its own temporary under the same
// name, and that one must survive to be renamed.
TEST_F(DosFs, AnAbandonedReplacementRemovesOnlyItsOwnTemporary) {
  FileReplacement first, second;
  ASSERT_TRUE(first.open("SAVE\\GAME1.ZEB")) << first.detail();
  ASSERT_TRUE(first.write("first", 5));
  open_when_closed = &second;
  replace_file_seams.closed = [](const std::string&) {
    FileReplacement* r = std::exchange(open_when_closed, nullptr);
    if (r) {
      EXPECT_TRUE(r->open("SAVE\\GAME1.ZEB")) << r->detail();
    }
  };
  first.abandon();
  ASSERT_EQ(open_when_closed, nullptr);
  ASSERT_TRUE(second.write("second", 6));
  EXPECT_TRUE(second.commit()) << second.detail();
  EXPECT_EQ(get(c + "/save/game1.zeb"), "second");
  EXPECT_EQ(names_in(c + "/save"), std::vector<std::string>{"game1.zeb"});
}

// A leftover temporary is removed only when the look at it shows it is none being written: an
// open that found a link removes it; one that found nothing, or failed for want of descriptors,
// memory or permission, leaves it (it may be another writer's).
TEST_F(DosFs, ALeftoverThatCannotBeOpenedIsRemovedOnlyWhenItIsALink) {
  replace_file_seams.open = [](const char* path, int flags) {
    const std::string p = path;
    if (p.size() >= 4 && p.compare(p.size() - 4, 4, refused_open) == 0) {
      errno = open_error;
      return -1;
    }
    return ::open(path, flags);
  };
  refused_open = ".$07";
  const struct {
    int error;
    bool removed;
  } cases[] = {{ELOOP, true}, {ENOENT, false}, {EMFILE, false}, {ENFILE, false}, {ENOMEM, false}, {EACCES, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.error);
    put(c + "/save/game1.zeb.$07", "live");
    open_error = k.error;
    std::string detail;
    EXPECT_EQ(replace_file("SAVE\\GAME1.ZEB", "new", &detail), WriteFault::kNone) << detail;
    EXPECT_EQ(get(c + "/save/game1.zeb"), "new");
    EXPECT_EQ(fs::exists(c + "/save/game1.zeb.$07"), !k.removed);
    fs::remove(c + "/save/game1.zeb.$07");
  }
}

// Where the file system refuses locks as unsupported, a replacement goes on without one; any
// other refusal gives up, and every attempt removes its temporary unless the name has come to
// name another writer's file in the meantime.
TEST_F(DosFs, ALockTheFileSystemLacksIsDoneWithoutAndARefusedOneLeavesNoTemporary) {
  replace_file_seams.lock = [](int fd, int operation) {
    if (operation != LOCK_EX) return ::flock(fd, operation);   // the look at leftovers
    if (!swap_at_lock.empty()) {
      fs::remove(swap_at_lock);
      put(swap_at_lock, "another writer's");
      swap_at_lock.clear();
    }
    if (lock_error == 0) return ::flock(fd, operation);
    errno = lock_error;
    return -1;
  };
  const struct {
    const char* what;
    int error;
    bool swapped;
    WriteFault fault;
  } cases[] = {
      {"no locks", ENOLCK, false, WriteFault::kNone},
      {"locks not supported", EOPNOTSUPP, false, WriteFault::kNone},
      {"locks not taken by that file", EINVAL, false, WriteFault::kNone},
      {"a lock that fails", EIO, false, WriteFault::kCannotWrite},
      {"a lock that fails after the name was taken over", EIO, true, WriteFault::kCannotWrite},
      {"the name taken over as the lock is taken", 0, true, WriteFault::kNone},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    put(c + "/save/game1.zeb", "old");
    lock_error = k.error;
    const std::string temporary = c + "/save/GAME1.ZEB.$$$";   // as the replacement spells it
    if (k.swapped) swap_at_lock = temporary;
    std::string detail;
    EXPECT_EQ(replace_file("SAVE\\GAME1.ZEB", "new", &detail), k.fault) << detail;
    EXPECT_EQ(get(c + "/save/game1.zeb"), k.fault == WriteFault::kNone ? "new" : "old");
    std::vector<std::string> left = {"game1.zeb"};
    if (k.swapped) left.insert(left.begin(), "GAME1.ZEB.$$$");
    EXPECT_EQ(names_in(c + "/save"), left);
    if (k.swapped) {
      EXPECT_EQ(get(temporary), "another writer's");
    }
    fs::remove(temporary);
  }
}

TEST_F(DosFs, DiskFreeIsTheHostsFigureUnlessFaked) {
  uint64_t bytes = 0;
  EXPECT_TRUE(dos_disk_free("C:\\SAVE", bytes));
  EXPECT_GT(bytes, 0u);
  dosfs_set_disk_free(1234);
  EXPECT_TRUE(dos_disk_free("D:\\", bytes));
  EXPECT_EQ(bytes, 1234u);
  EXPECT_FALSE(dos_disk_free("C:\\missing", bytes));
  dosfs_set_disk_free(-1);
}

TEST_F(DosFs, MkdirMakesTheLastLevelOnly) {
  EXPECT_TRUE(dos_mkdir("C:\\VORLIX"));
  EXPECT_FALSE(dos_mkdir("c:\\vorlix"));             // exists, whatever the case
  EXPECT_FALSE(dos_mkdir("SAVE"));
  EXPECT_FALSE(dos_mkdir("ip.dat"));
  EXPECT_FALSE(dos_mkdir("A\\B"));                   // parent missing
  EXPECT_FALSE(dos_mkdir("C:\\"));
  EXPECT_FALSE(dos_mkdir("..\\up"));
  EXPECT_TRUE(dos_mkdir("vorlix\\save"));
  EXPECT_TRUE(fs::is_directory(c + "/VORLIX/save"));
  EXPECT_FALSE(fs::exists(c + "/A"));
  EXPECT_EQ(dos_getattr("VORLIX\\SAVE"), 0x10);
}

TEST_F(DosFs, ListsEightDotThreeNamesSortedWithDosDates) {
  for (const char* n : {"game2.zeb", "GAME1.ZEB", "longfilename.zeb", "x.zebra", "notes.txt",
                        "a.b.zeb", ".hidden.zeb", "GAME.ZEB", "NOEXT"})
    put(c + "/save/" + n, "12345");
  fs::remove(c + "/save/game1.zeb");
  fs::create_directories(c + "/save/OLD.ZEB");
  ::chmod((c + "/save/GAME1.ZEB").c_str(), 0444);

  struct tm tm{};
  tm.tm_year = 96; tm.tm_mon = 6; tm.tm_mday = 14;
  tm.tm_hour = 13; tm.tm_min = 45; tm.tm_sec = 31; tm.tm_isdst = -1;
  const time_t t1996 = ::mktime(&tm);
  struct timeval tv[2] = {{t1996, 0}, {t1996, 0}};
  ASSERT_EQ(::utimes((c + "/save/game2.zeb").c_str(), tv), 0);
  tm = {};
  tm.tm_year = 75; tm.tm_mon = 0; tm.tm_mday = 2; tm.tm_hour = 12; tm.tm_isdst = -1;
  const time_t t1975 = ::mktime(&tm);
  struct timeval old[2] = {{t1975, 0}, {t1975, 0}};
  ASSERT_EQ(::utimes((c + "/save/GAME.ZEB").c_str(), old), 0);

  auto list = [](const char* pattern, unsigned attrib) {
    std::vector<std::string> v;
    DosFindData fd;
    for (int r = dos_findfirst(pattern, attrib, &fd); r == 0; r = dos_findnext(&fd))
      v.push_back(fd.name);
    return v;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(list("SAVE\\*.ZEB", 0), (V{"GAME.ZEB", "GAME1.ZEB", "game2.zeb"}));
  EXPECT_EQ(list("save/*.zeb", 0x10), (V{"GAME.ZEB", "GAME1.ZEB", "OLD.ZEB", "game2.zeb"}));
  EXPECT_EQ(list("C:\\SAVE\\*.*", 0), (V{"GAME.ZEB", "GAME1.ZEB", "NOEXT", "game2.zeb",
                                         "notes.txt"}));
  EXPECT_EQ(list("SAVE\\GAME?.ZEB", 0), (V{"GAME.ZEB", "GAME1.ZEB", "game2.zeb"}));
  EXPECT_EQ(list("SAVE\\NOTES.TXT", 0), (V{"notes.txt"}));
  EXPECT_EQ(list("SAVE\\*", 0), (V{"NOEXT"}));
  EXPECT_TRUE(list("SAVE\\*.WAV", 0).empty());
  EXPECT_TRUE(list("NOPE\\*.*", 0).empty());
  EXPECT_TRUE(list("..\\*.*", 0).empty());
  EXPECT_TRUE(list("SAVE\\", 0).empty());
  ASSERT_TRUE(dos_chdir("save"));
  EXPECT_EQ(list("*.ZEB", 0), (V{"GAME.ZEB", "GAME1.ZEB", "game2.zeb"}));

  DosFindData fd;
  ASSERT_EQ(dos_findfirst("GAME?.ZEB", 0, &fd), 0);
  EXPECT_STREQ(fd.name, "GAME.ZEB");
  EXPECT_EQ(fd.wr_date, (0 << 9) | (1 << 5) | 1);   // before 1980: the first FAT day
  EXPECT_EQ(fd.wr_time, 0);
  ASSERT_EQ(dos_findnext(&fd), 0);
  EXPECT_STREQ(fd.name, "GAME1.ZEB");
  EXPECT_EQ(fd.attrib, 0x21);
  ASSERT_EQ(dos_findnext(&fd), 0);
  EXPECT_STREQ(fd.name, "game2.zeb");
  EXPECT_EQ(fd.attrib, 0x20);
  EXPECT_EQ(fd.size, 5u);
  EXPECT_EQ(fd.wr_date, (16 << 9) | (7 << 5) | 14);
  EXPECT_EQ(fd.wr_time, (13 << 11) | (45 << 5) | 15);
  EXPECT_NE(dos_findnext(&fd), 0);
  EXPECT_NE(dos_findnext(&fd), 0);
  dos_findclose(&fd);
}

TEST_F(DosFs, SearchesLeftOpenDoNotRunOut) {
  put(c + "/save/game2.zeb", "");
  put(c + "/save/game3.zeb", "");
  DosFindData first;
  ASSERT_EQ(dos_findfirst("SAVE\\*.*", 0, &first), 0);
  for (int i = 0; i < 100; ++i) {
    DosFindData fd;
    ASSERT_EQ(dos_findfirst("SAVE\\*.*", 0, &fd), 0) << i;   // never closed
  }
  EXPECT_NE(dos_findnext(&first), 0);              // its slot was taken: it simply ends
  dos_findclose(&first);
}

TEST_F(DosFs, WriteLimitCutsWritesShort) {
  dosfs_set_write_limit(10);
  DosFile* a = dos_fopen("A.BIN", "wb");
  DosFile* b = dos_fopen("B.BIN", "wb");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(dos_fwrite("123456", 1, 6, a), 6u);
  EXPECT_EQ(dos_fwrite("abcdef", 1, 6, b), 4u);    // the limit counts across files
  EXPECT_TRUE(dos_ferror(b));
  EXPECT_EQ(dos_fwrite("x", 1, 1, a), 0u);
  EXPECT_EQ(dos_fputs("x", a), -1);
  dos_fclose(a);
  dos_fclose(b);
  EXPECT_EQ(get(c + "/A.BIN"), "123456");
  EXPECT_EQ(get(c + "/B.BIN"), "abcd");

  // Whole items only; text mode counts host bytes, so an LF whose CR fits is not written.
  dosfs_set_write_limit(3);
  DosFile* t = dos_fopen("T.TXT", "w");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(dos_fwrite("ab\ncd", 1, 5, t), 2u);
  dos_fclose(t);
  EXPECT_EQ(get(c + "/T.TXT"), "ab\r");
  dosfs_set_write_limit(5);
  t = dos_fopen("T.BIN", "wb");
  EXPECT_EQ(dos_fwrite("abcdefgh", 4, 2, t), 1u);
  dos_fclose(t);
  EXPECT_EQ(dos_fprintf(nullptr, "x"), -1);

  dosfs_set_write_limit(3);
  int h = dos_open("H.BIN", DOS_O_WRONLY | DOS_O_CREAT | DOS_O_TRUNC | DOS_O_BINARY);
  ASSERT_GE(h, 0);
  EXPECT_EQ(dos_write(h, "12345", 5), 3);
  EXPECT_EQ(dos_write(h, "6", 1), 0);
  EXPECT_EQ(dos_close(h), 0);
  EXPECT_EQ(get(c + "/H.BIN"), "123");

  dosfs_set_write_limit(-1);
  t = dos_fopen("T.BIN", "wb");
  std::string big(100000, 'z');
  EXPECT_EQ(dos_fwrite(big.data(), 1, big.size(), t), big.size());
  dos_fclose(t);
}

TEST_F(DosFs, HandlesReadWriteSeek) {
  int h = dos_open("SAVE\\H.DAT", DOS_O_RDWR | DOS_O_CREAT | DOS_O_BINARY);
  ASSERT_GE(h, 0);
  EXPECT_EQ(dos_write(h, "hello\n", 6), 6);
  EXPECT_EQ(dos_lseek(h, 1, SEEK_SET), 1);
  char buf[16] = {};
  EXPECT_EQ(dos_read(h, buf, sizeof buf), 5);
  EXPECT_STREQ(buf, "ello\n");
  EXPECT_EQ(dos_read(h, buf, sizeof buf), 0);
  EXPECT_EQ(dos_close(h), 0);
  EXPECT_EQ(dos_close(h), -1);
  EXPECT_EQ(dos_read(h, buf, 1), -1);
  EXPECT_EQ(dos_write(-1, buf, 1), -1);
  EXPECT_EQ(dos_open("SAVE\\MISSING", DOS_O_RDONLY), -1);
  EXPECT_EQ(dos_open("SAVE\\H.DAT", 3), -1);

  h = dos_open("save\\h.dat", DOS_O_RDONLY);         // text mode by default
  ASSERT_GE(h, 0);
  EXPECT_EQ(dos_write(h, "x", 1), -1);
  dos_close(h);
  h = dos_open("save\\h.dat", DOS_O_WRONLY | DOS_O_TRUNC);
  EXPECT_EQ(dos_write(h, "a\n", 2), 2);
  dos_close(h);
  EXPECT_EQ(get(c + "/save/H.DAT"), "a\r\n");

  EXPECT_EQ(dos_file_size("SAVE\\GAME1.ZEB"), 5);
  EXPECT_EQ(dos_file_size("SAVE"), -1);
  EXPECT_EQ(dos_file_size("NOPE"), -1);
  EXPECT_EQ(dos_read_file("NOPE", buf, sizeof buf), -1);
}

TEST_F(DosFs, ReinitClosesWhatWasLeftOpen) {
  std::vector<DosFile*> open;
  for (DosFile* f; (f = dos_fopen("SAVE\\GAME1.ZEB", "rb")) != nullptr;) {
    open.push_back(f);
    ASSERT_LT(open.size(), 1000u);
  }
  EXPECT_GE(open.size(), 20u);                      // a DOS-sized table, and it does run out
  Init("C=" + c + ";D=" + d, c);
  DosFile* f = dos_fopen("SAVE\\GAME1.ZEB", "rb");
  EXPECT_NE(f, nullptr);
  dos_fclose(f);
}

}  // namespace

// A folder without its owner-write bit is read-only, even for root: nothing is made in it, removed
// from it or renamed into or out of it; its files may still be read and written in place.
TEST_F(DosFs, ReadOnlyFoldersStayReadOnlyEvenForRoot) {
  put(c + "/save/old.tmp", "old");
  put(c + "/out.dat", "out");
  ::chmod((c + "/save").c_str(), 0555);
  EXPECT_EQ(dos_fopen("SAVE\\NEW.ZEB", "wb"), nullptr);
  EXPECT_EQ(dos_open("SAVE\\NEW.ZEB", DOS_O_WRONLY | DOS_O_CREAT | DOS_O_BINARY), -1);
  EXPECT_FALSE(dos_mkdir("SAVE\\SUB"));
  EXPECT_FALSE(dos_remove("SAVE\\OLD.TMP"));
  EXPECT_FALSE(dos_rename("SAVE\\OLD.TMP", "SAVE\\GAME1.ZEB"));
  EXPECT_FALSE(dos_rename("OUT.DAT", "SAVE\\OUT.DAT"));
  EXPECT_FALSE(dos_writable("SAVE"));
  DosFile* f = dos_fopen("SAVE\\GAME1.ZEB", "r+b");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dos_fwrite("S", 1, 1, f), 1u);
  EXPECT_EQ(dos_fclose(f), 0);
  ::chmod((c + "/save").c_str(), 0755);
  EXPECT_EQ(get(c + "/save/game1.zeb"), "Saved");
  EXPECT_EQ(get(c + "/save/old.tmp"), "old");
  EXPECT_EQ(names_in(c + "/save"), (std::vector<std::string>{"game1.zeb", "old.tmp"}));
  EXPECT_TRUE(dos_rename("OUT.DAT", "SAVE\\OUT.DAT"));
}

TEST_F(DosFs, RemoveAndRenameHonourReadOnlyFilesAndDrives) {
  put(c + "/new.tmp", "new");
  put(c + "/old.dat", "old");
  put(c + "/ro.dat", "keep");
  ::chmod((c + "/ro.dat").c_str(), 0444);
  EXPECT_TRUE(dos_rename("NEW.TMP", "old.dat"));          // replaces the target
  EXPECT_EQ(get(c + "/old.dat"), "new");
  EXPECT_FALSE(fs::exists(c + "/new.tmp"));
  put(c + "/new.tmp", "again");
  EXPECT_FALSE(dos_rename("new.tmp", "RO.DAT"));          // a read-only target stays
  EXPECT_FALSE(dos_rename("ro.dat", "other.dat"));        // a read-only source stays
  EXPECT_FALSE(dos_rename("new.tmp", "SAVE"));            // a folder is no target
  EXPECT_FALSE(dos_rename("SAVE", "saves"));              // nor a source
  EXPECT_FALSE(dos_rename("missing", "x.dat"));
  EXPECT_FALSE(dos_rename("new.tmp", "D:\\new.tmp"));     // drives are not crossed
  EXPECT_FALSE(dos_rename("new.tmp", "..\\x"));
  EXPECT_EQ(get(c + "/ro.dat"), "keep");

  EXPECT_FALSE(dos_remove("RO.DAT"));
  EXPECT_FALSE(dos_remove("SAVE"));
  EXPECT_FALSE(dos_remove("missing"));
  EXPECT_TRUE(dos_remove("NEW.TMP"));
  EXPECT_FALSE(fs::exists(c + "/new.tmp"));

  // A read-only drive, as a CD-ROM drive is: nothing on it changes, reading still works.
  dosfs_set_drive_read_only(3, true);
  EXPECT_FALSE(dos_mkdir("D:\\newdir"));
  EXPECT_EQ(dos_fopen("D:\\made.txt", "wb"), nullptr);
  EXPECT_EQ(dos_open("D:\\2dsmacks\\money.smk", DOS_O_WRONLY | DOS_O_TRUNC | DOS_O_BINARY), -1);
  EXPECT_FALSE(dos_remove("D:\\2dsmacks\\money.smk"));
  EXPECT_FALSE(dos_rename("D:\\2dsmacks\\money.smk", "D:\\2dsmacks\\m.smk"));
  EXPECT_EQ(dos_getattr("D:\\2dsmacks"), 0x11);
  EXPECT_FALSE(dos_writable("D:\\2dsmacks\\money.smk"));
  DosFile* f = dos_fopen("D:\\2dsmacks\\money.smk", "rb");
  ASSERT_NE(f, nullptr);
  dos_fclose(f);
  EXPECT_EQ(get(d + "/2dsmacks/money.smk"), "SMK2");
  EXPECT_EQ(names_in(d), (std::vector<std::string>{"2dsmacks", "GFX"}));
  Init("C=" + c + ";D=" + d, c);                          // a new table clears the mark
  EXPECT_TRUE(dos_mkdir("D:\\newdir"));
}
