// The settings store when the data folder misbehaves: lines that are not valid are dropped at
// load and reported once, what is no regular file is refused and said once, a deleted folder is
// made again, a save that cannot be written is kept
// and reported, and a file that vanished is written again from memory. And who may read what the
// program writes in the data folder, from every writer of it.
#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "core/ports/clock.h"
#include "core/base/programpaths.h"
#include "core/bells/ringlog.h"
#include "core/calendar/subscriptions.h"
#include "programfolder.h"
#include "core/schedule/settingsstore.h"
#include "core/schedule/setuparchive.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

namespace {

// Files of this process cannot grow past `bytes` while it lives: a write past it fails as on a
// full disk (EFBIG instead of ENOSPC).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

// The permission bits of `path` itself (a link is not followed); -1 when there is nothing.
int modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777)
                                                                    : -1;
}

// Every folder and file under `root`, with its mode, in octal: "data/ 700", "data/data.ini 600".
QStringList modesUnder(const QString& root) {
    QStringList all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        all << QStringLiteral("%1%2 %3")
                   .arg(QDir(root).relativeFilePath(info.filePath()),
                        info.isDir() ? QStringLiteral("/") : QString())
                   .arg(modeOf(info.filePath()), 0, 8);
    }
    all.sort();
    return all;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QStringList texts(const QSignalSpy& spy) {
    QStringList all;
    for (const auto& args : spy) {
        all.append(args.first().toString());
    }
    return all;
}

}  // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A disk that takes no more bytes: the save says it failed, the file is the old one byte for
    // byte (never an empty or a cut one), and the list is written with the next save that can be.
    void aSaveThatCannotWriteEveryByteLeavesTheOldFile() {
        ProgramFolder folder;
        const QByteArray old = "07hr 05min/bell.wav\r\n";
        folder.writeData("mdata.ini", old);
        SettingsStore store(folder.path() + "/data");
        QSignalSpy problems(&store, &SettingsStore::problem);
        corvalin::settings::TimeList list;
        for (int minute = 0; minute < 60; ++minute) {
            list.entries.push_back(
                QStringLiteral("08hr %1min/bell.wav").arg(minute, 2, 10, QLatin1Char('0')).toStdString());
        }
        {
            FileSizeLimit full(64);
            QVERIFY(!store.saveWeekTimes(list));
        }
        QCOMPARE(folder.readData("mdata.ini"), old);
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().first().toString().startsWith("mdata.ini could not be saved"));
        QCOMPARE(store.loadWeekTimes(), list);  // what is on screen is kept
        QVERIFY(store.saveWeekTimes(list));
        QCOMPARE(folder.readData("mdata.ini").count("\r\n"), 60);
    }

    // Random bytes and stray lines: only entries the clock can ring are kept, the others are
    // named by line number, once however often the file is loaded.
    void garbageTimeListKeepsItsValidLines() {
        ProgramFolder folder;
        folder.writeData("mdata.ini", QByteArray("07hr 05min/bell.wav\r\nhello world\r\n25hr 99min/x.wav\r\n"
                                                 "08hr 50min/\r\n\r\n09hr 00min/ok.wav\r\n") +
                                          QByteArray("10hr 00min/a\x01.wav\r\n10hr 30min/\xff\xfe.wav\r\n") +
                                          QByteArray("11hr 00min/벨.wav\r\n"));
        folder.writeData("mdata_3.ini", "garbage\r\n\x7f\x45LF\r\n12hr 00min/noon.wav\r\n");
        SettingsStore store(folder.path() + "/data");
        QSignalSpy problems(&store, &SettingsStore::problem);
        const auto week = store.loadWeekTimes();
        QCOMPARE(week.entries,
                 (std::vector<std::string>{"07hr 05min/bell.wav", "09hr 00min/ok.wav", "11hr 00min/벨.wav"}));
        QCOMPARE(texts(problems),
                 QStringList{"mdata.ini: lines 2, 3, 4, 5, 7, 8 are not valid times and were left out"});
        store.loadWeekTimes();
        QCOMPARE(problems.count(), 1);
        const auto day = store.loadDayTimes(3);
        QVERIFY(!day.noBell);
        QCOMPARE(day.entries, std::vector<std::string>{"12hr 00min/noon.wav"});
        QCOMPARE(problems.count(), 2);
        // Control characters never reach a text box; the field takes its default.
        folder.writeData("adata.ini", "8\r\n0\r\n12\x1b[2J\r\n0\r\n45\r\n10\r\nstart\x07.wav\r\n");
        const auto interval = store.loadWeekInterval();
        QCOMPARE(interval.startHour, std::string("8"));
        QCOMPARE(interval.exitHour, std::string("23"));
        QCOMPARE(interval.startSound, std::string());
    }

    void deletedDataFolderIsMadeAgainAndItsFilesWrittenBack() {
        ProgramFolder folder;
        folder.writeData("mdata_2.ini", " 0 \r\n08hr 00min/a.wav\r\n");
        SettingsStore store(folder.path() + "/data");
        QSignalSpy problems(&store, &SettingsStore::problem);
        QCOMPARE(store.loadDayTimes(2).entries.size(), 1u);
        QVERIFY(QDir(folder.path() + "/data").removeRecursively());
        // A mode change reads the day again: it is not emptied, and its file is back.
        QCOMPARE(store.loadDayTimes(2).entries, std::vector<std::string>{"08hr 00min/a.wav"});
        QCOMPARE(folder.readData("mdata_2.ini"), QByteArray(" 0 \r\n08hr 00min/a.wav\r\n"));
        QCOMPARE(texts(problems),
                 QStringList{"mdata_2.ini was missing from the data folder and was written again"});
        QVERIFY(QDir(folder.path() + "/data").removeRecursively());
        QVERIFY(store.saveOptions({}));
        QVERIFY(folder.hasData("data.ini"));
    }

    // What is no settings file where one belongs: a link to /dev/zero, a named pipe, a file over
    // the bound. Each reads as a missing file at once (no wait on the pipe, no endless read), is
    // named with its reason once however often it is loaded, and is never written through; a save
    // replaces the pipe, which ends its problem. A link to a regular file is read.
    void specialFilesReadAsMissingAndAreSaidOnce() {
        ProgramFolder folder;
        const QString data = folder.path() + "/data/";
        folder.writeData("own-card", " 3 \r\n");
        folder.writeData("alarms.ini", QByteArray(2 << 20, 'x'));
        QVERIFY(QFile::link("/dev/zero", data + "offset.ini"));
        QVERIFY(QFile::link(data + "own-card", data + "snd.ini"));
        QVERIFY(::mkfifo(QFile::encodeName(data + "mdata.ini").constData(), 0600) == 0);
        SettingsStore store(folder.path() + "/data");
        QSignalSpy said(&store, &SettingsStore::lastingProblem);
        QSignalSpy ended(&store, &SettingsStore::problemEnded);
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(store.loadBellOffset(), 0);
            QCOMPARE(store.loadWeekTimes(), corvalin::settings::TimeList{});
            QCOMPARE(store.loadAlarms(), corvalin::alarms::defaults());
            QCOMPARE(store.loadSoundCard(), 3);
        }
        QStringList texts;
        for (const auto& args : said) {
            texts << args.at(1).toString();
        }
        QCOMPARE(texts.size(), 3);
        QVERIFY2(texts[0].contains(data + "offset.ini was not read (it is a symbolic link to /dev/zero, a character "
                                          "device, not a regular file)"),
                 qPrintable(texts[0]));
        QVERIFY2(texts[1].contains(data + "mdata.ini was not read (it is a named pipe, not a regular file)"),
                 qPrintable(texts[1]));
        QVERIFY2(texts[2].contains(data + "alarms.ini was not read (it is larger than 1 MB)"), qPrintable(texts[2]));
        QVERIFY(!store.saveBellOffset(30));
        QVERIFY(!QFileInfo("/dev/zero").isFile());  // nothing was renamed over it
        const corvalin::settings::TimeList list{false, {"08hr 50min/bell.wav"}};
        QVERIFY(store.saveWeekTimes(list));
        QCOMPARE(store.loadWeekTimes(), list);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().toString(), said.at(1).first().toString());
    }

    // Root can write anywhere, so the failure is a file standing where the folder should be.
    void unwritableSaveIsKeptReportedAndWrittenLater() {
        ProgramFolder folder;
        folder.addFile("data", "not a folder");
        SettingsStore store(folder.path() + "/data");
        QSignalSpy problems(&store, &SettingsStore::problem);
        corvalin::settings::TimeList list{true, {"09hr 00min/a.wav"}};
        QVERIFY(!store.saveDayTimes(4, list));
        QCOMPARE(problems.count(), 1);
        QVERIFY(texts(problems).first().startsWith("mdata_4.ini could not be saved"));
        // What could not be written is what the program reads back meanwhile.
        QCOMPARE(store.loadDayTimes(4), list);
        QFile::remove(folder.path() + "/data");
        QVERIFY(store.saveOptions({}));  // any save that can be written writes the kept one too
        QCOMPARE(folder.readData("mdata_4.ini"), QByteArray(" 1 \r\n09hr 00min/a.wav\r\n"));
    }

    // An installed program's files are its user's alone, whatever the umask: every folder it makes
    // for them is 0700 (the XDG folders it has to make above them too), every file it writes there
    // 0600, and an older version's wider folders and files are narrowed at start and when written
    // again; a feed's state keeps no password, and an exported set-up is 0600. A program folder
    // keeps the modes it has.
    void theUsersFilesAreTheUsersAlone() {
        const mode_t savedMask = ::umask(022);
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        auto restore = qScopeGuard([&] {
            ::umask(savedMask);
            qputenv("HOME", savedHome);
            if (!savedDataHome.isNull()) {
                qputenv("XDG_DATA_HOME", savedDataHome);
            }
        });
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("home") && QDir(root.path()).mkpath("usr/bin"));
        qputenv("HOME", QFile::encodeName(root.path() + "/home"));
        qunsetenv("XDG_DATA_HOME");
        const QString share = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QCOMPARE(share, root.path() + "/home/.local/share");
        QVERIFY(!QFileInfo::exists(root.path() + "/home/.local"));

        // An installed program (no img/ beside it) on its first day.
        ProgramPaths paths = ProgramPaths::decide(root.path() + "/usr/bin", share);
        QVERIFY(paths.isInstalled());
        const QString data = paths.dataFolder();
        const QString address = QStringLiteral("https://bells:s3cret@example.org/school.ics");
        const QString state = feedCopyPath(data, address, ".state");
        const QString exported = root.path() + "/setup.zip";
        SettingsStore store(data);
        WallClock clock;
        RingLog log(data + "/ring.log", &clock);
        FeedCopy copy;
        copy.fetched = QDateTime(QDate(2026, 12, 6), QTime(6, 0));
        copy.etag = "\"v7\"";
        corvalin::settings::Options options;
        auto writeEverything = [&] {
            QVERIFY(store.saveOptions(options));
            log.note("Corvalin started");
            QVERIFY(saveSubscriptions(data, {{address, "School"}}));
            QVERIFY(saveFeedCopy(data, address, "BEGIN:VCALENDAR\r\n", copy));
            saveFeedProblem(data, address, {copy.fetched, "the server answered 500"});
            QCOMPARE(corvalin::setup::exportSetup(paths, exported), QString());
        };
        writeEverything();
        const QString key = QFileInfo(state).completeBaseName();
        const QStringList alone{".local/ 700",
                                ".local/share/ 700",
                                ".local/share/corvalin/ 700",
                                ".local/share/corvalin/data/ 700",
                                ".local/share/corvalin/data/data.ini 600",
                                ".local/share/corvalin/data/feeds/ 700",
                                ".local/share/corvalin/data/feeds/" + key + ".ics 600",
                                ".local/share/corvalin/data/feeds/" + key + ".ini 600",
                                ".local/share/corvalin/data/feeds/" + key + ".problem 600",
                                ".local/share/corvalin/data/feeds/" + key + ".state 600",
                                ".local/share/corvalin/data/ring.log 600",
                                ".local/share/corvalin/data/subscriptions.ini 600"};
        QCOMPARE(modesUnder(root.path() + "/home"), alone);
        QCOMPARE(modeOf(exported), 0600);
        QVERIFY(bytesOf(state).contains("address=https://example.org/school.ics\r\n"));
        QVERIFY(!bytesOf(state).contains("s3cret"));

        // What an older version left: everything readable by all, and a state with the password,
        // which is still read. ~/.local/share was there before the program: it stays as it is.
        for (const QString& name : modesUnder(root.path() + "/home")) {
            const QString path = root.path() + "/home/" + name.section(' ', 0, 0);
            QVERIFY(QFile::setPermissions(
                path, QFileInfo(path).isDir() ? QFile::Permissions(0x7755) : QFile::Permissions(0x6644)));
        }
        QVERIFY(QFile::setPermissions(exported, QFile::Permissions(0x6644)));
        QFile old(state);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("address=" + address.toUtf8() + "\r\nfetched=2026-12-06T06:00:00\r\netag=\"v7\"\r\n");
        old.close();
        paths = ProgramPaths::decide(root.path() + "/usr/bin", share);  // the next start
        QCOMPARE(modeOf(share), 0755);
        QCOMPARE(modeOf(paths.own), 0700);
        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(data + "/feeds"), 0700);
        const FeedCopy kept = loadFeedCopy(data, address);
        QVERIFY(kept.exists);
        QCOMPARE(kept.etag, QByteArray("\"v7\""));
        options.autoExe = 1;  // a file saved unchanged is not written
        writeEverything();
        QStringList narrowed = alone;
        narrowed.replace(0, ".local/ 755");
        narrowed.replace(1, ".local/share/ 755");
        QCOMPARE(modesUnder(root.path() + "/home"), narrowed);
        QCOMPARE(modeOf(exported), 0600);
        QVERIFY(!bytesOf(state).contains("s3cret"));
        // An imported set-up's files are the user's alone too.
        const auto contents = corvalin::setup::readSetup(exported);
        QVERIFY2(contents.ok(), qPrintable(contents.refusal));
        QCOMPARE(corvalin::setup::applySetup(paths, contents), QString());
        for (const QString& entry : modesUnder(root.path() + "/home")) {
            if (!entry.startsWith(".local/ ") && !entry.startsWith(".local/share/ ")) {
                QVERIFY2(entry.endsWith(" 700") || entry.endsWith(" 600"), qPrintable(entry));
            }
        }

        // A program folder: its folders and files keep their modes, new ones take the umask's.
        ProgramFolder folder;
        QVERIFY(QDir(folder.path()).mkpath("img"));
        folder.writeData("data.ini", "old");
        QVERIFY(QFile::setPermissions(folder.path() + "/data", QFile::Permissions(0x7750)));
        QVERIFY(QFile::setPermissions(folder.data("data.ini"), QFile::Permissions(0x6640)));
        const ProgramPaths portable = ProgramPaths::decide(folder.path(), share);
        QVERIFY(!portable.isInstalled());
        SettingsStore beside(portable.dataFolder());
        QVERIFY(beside.saveOptions({}));
        RingLog besideLog(portable.dataFolder() + "/ring.log", &clock);
        besideLog.note("Corvalin started");
        QVERIFY(saveFeedCopy(portable.dataFolder(), address, "BEGIN:VCALENDAR\r\n", copy));
        QCOMPARE(modeOf(portable.dataFolder()), 0750);
        QCOMPARE(modeOf(folder.data("data.ini")), 0640);
        QCOMPARE(modeOf(folder.data("ring.log")), 0644);
        QCOMPARE(modeOf(folder.data("feeds")), 0755);
        QCOMPARE(modeOf(feedCopyPath(portable.dataFolder(), address, ".state")), 0644);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
