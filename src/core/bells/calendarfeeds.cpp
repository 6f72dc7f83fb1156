// Fetching the subscribed calendars' feeds.
#include "core/bells/calendarfeeds.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>
#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/calendar/icalimport.h"
#include "core/calendar/schoolcalendar.h"

namespace cal = corvalin::calendar;

namespace {

// "2026-12-05 06:00, 2 days old", for the copy in use when a fetch fails.
QString copyAge(const FeedCopy& copy) {
    if (!copy.exists) {
        return QStringLiteral("there is no copy of it yet, so it decides no day");
    }
    const qint64 hours = copy.fetched.secsTo(QDateTime::currentDateTime()) / 3600;
    const QString age = hours < 1    ? QStringLiteral("less than an hour old")
                        : hours == 1 ? QStringLiteral("1 hour old")
                        : hours < 48 ? QStringLiteral("%1 hours old").arg(hours)
                                     : QStringLiteral("%1 days old").arg(hours / 24);
    return QStringLiteral("the copy of %1 (%2) is used").arg(copy.fetched.toString(QStringLiteral("yyyy-MM-dd hh:mm")), age);
}

QString topicOf(const Subscription& subscription) {
    return QStringLiteral("feed ") + subscription.address;
}

QString silenceTopic(const QString& address) {
    return QStringLiteral("silence ") + address;
}

}  // namespace

CalendarFeeds::CalendarFeeds(QString dataFolder, WebFetcher* fetcher, QObject* parent)
    : QObject(parent), m_dataFolder(std::move(dataFolder)), m_fetcher(fetcher), m_daily(new QTimer(this)) {
    m_daily->setInterval(kEveryMs);
    connect(m_daily, &QTimer::timeout, this, &CalendarFeeds::refreshAll);
    connect(
        m_fetcher, &WebFetcher::answered, this,
        [this](quint64 id, const WebFetcher::Answer& answer) {
            if (id != m_fetch || !m_underWay) {
                return;
            }
            const Subscription subscription = *std::exchange(m_underWay, std::nullopt);
            m_fetch = 0;
            // One that ended while it was fetched leaves no copy behind.
            if (subscribed(subscription.address)) {
                finish(answer, subscription);
            }
            next();
        },
        Qt::QueuedConnection);
}

CalendarFeeds::~CalendarFeeds() = default;

void CalendarFeeds::start() {
    m_daily->start();
    refreshAll();
}

void CalendarFeeds::stop() {
    m_daily->stop();
    m_waiting.clear();
}

void CalendarFeeds::setSubscriptions(std::vector<Subscription> subscriptions,
                                     std::vector<cal::DateException> handMade) {
    std::vector<Subscription> added;
    for (const Subscription& s : subscriptions) {
        if (!subscribed(s.address)) {
            added.push_back(s);
        }
    }
    m_subscriptions = std::move(subscriptions);
    m_handMade = std::move(handMade);
    forgetEnded();
    if (m_daily->isActive()) {
        for (const Subscription& s : added) {
            fetch(s);
        }
    }
}

bool CalendarFeeds::subscribed(const QString& address) const {
    return std::any_of(m_subscriptions.begin(), m_subscriptions.end(),
                       [&address](const Subscription& s) { return s.address == address; });
}

void CalendarFeeds::refreshAll() {
    for (const Subscription& s : m_subscriptions) {
        fetch(s);
    }
}

void CalendarFeeds::forgetEnded() {
    m_waiting.removeIf([this](const Subscription& s) { return !subscribed(s.address); });
    for (const QString& address : m_failing.values()) {
        if (!subscribed(address)) {
            m_failing.remove(address);
            Q_EMIT problemEnded(QStringLiteral("feed ") + address,
                                QStringLiteral("the calendar subscription \"%1\" ended").arg(m_labels.value(address)));
        }
    }
    for (const QString& address : m_silencing.keys()) {
        if (!subscribed(address)) {
            m_silencing.remove(address);
            m_shortNotice.remove(address);
            Q_EMIT problemEnded(silenceTopic(address), QString());
        }
    }
}

void CalendarFeeds::refresh(const QString& address) {
    const QString clean = cleanAddress(address);
    for (const Subscription& s : m_subscriptions) {
        if (s.address == clean) {
            fetch(s);
        }
    }
}

void CalendarFeeds::fetch(const Subscription& subscription) {
    m_labels.insert(subscription.address, subscription.label);
    const bool waiting = std::any_of(m_waiting.begin(), m_waiting.end(), [&subscription](const Subscription& s) {
        return s.address == subscription.address;
    });
    if ((m_underWay && m_underWay->address == subscription.address) || waiting) {
        return;
    }
    m_waiting.append(subscription);
    next();
}

void CalendarFeeds::next() {
    if (m_underWay) {
        return;
    }
    if (m_waiting.isEmpty()) {
        // Nothing more to fetch: what the fetches read and worked out goes back to the system.
        QTimer::singleShot(0, this, [] {
#ifdef __GLIBC__
            malloc_trim(0);
#endif
        });
        return;
    }
    const Subscription subscription = m_waiting.takeFirst();
    QString why;
    const auto url = feedUrl(subscription.address, &why);
    if (!url) {
        fail(subscription, why);
        next();
        return;
    }
    const FeedCopy copy = loadFeedCopy(m_dataFolder, subscription.address);
    WebFetcher::Request request;
    request.url = *url;
    request.largest = kLargestFeed;
    request.longestMs = m_longestFetchMs;
    if (copy.exists) {
        request.ifNoneMatch = copy.etag;
        request.ifModifiedSince = copy.lastModified;
    }
    m_underWay = subscription;
    m_fetch = m_fetcher->fetch(request);
}

void CalendarFeeds::fail(const Subscription& subscription, const QString& said) {
    // The network's reasons name the address as fetched, with the user name and password in it
    // ("Error transferring https://user:password@host/... - server replied: ..."): those stay out
    // of the ring log, the warning line, the journal and the feed's problem file.
    const QString reason = withoutUserInfo(said, subscription.address);
    const FeedCopy copy = loadFeedCopy(m_dataFolder, subscription.address);
    m_failing.insert(subscription.address);
    saveFeedProblem(m_dataFolder, subscription.address, {QDateTime::currentDateTime(), reason});
    Q_EMIT problem(topicOf(subscription),
                   QStringLiteral("the calendar subscription \"%1\" could not be fetched: %2; %3")
                       .arg(subscription.label, outsideText(reason, 1000), copyAge(copy)));
    judgeSilence(subscription);
    Q_EMIT fetched(subscription.address, false);
}

void CalendarFeeds::succeed(const Subscription& subscription) {
    clearFeedProblem(m_dataFolder, subscription.address);
    if (m_failing.remove(subscription.address)) {
        Q_EMIT problemEnded(topicOf(subscription),
                            QStringLiteral("the calendar subscription \"%1\" was fetched again").arg(subscription.label));
    }
    judgeSilence(subscription);
    Q_EMIT fetched(subscription.address, true);
}

void CalendarFeeds::judgeSilence(const Subscription& subscription) {
    const QString& address = subscription.address;
    const auto feed = loadFeedCopy(m_dataFolder, address).exceptions;
    const auto& handMade = m_handMade;
    const QDate today = QDate::currentDate();
    QStringList said;
    const cal::FeedSilence silence = cal::feedSilence(feed, handMade, today);
    if (silence.longestRun > kLongestSilence) {
        said << QStringLiteral("it keeps %1 school days in a row without bells, %2 to %3 (\"%4\")")
                    .arg(silence.longestRun)
                    .arg(silence.runFirst.toString(Qt::ISODate), silence.runLast.toString(Qt::ISODate),
                         outsideText(silence.runEvent));
    }
    QMap<QDate, QString>& shortNotice = m_shortNotice[address];
    for (auto it = shortNotice.begin(); it != shortNotice.end();) {
        // A day gone by, or one the feed or the hand-made calendar gives its bells back, is no
        // longer a problem.
        if (it.key() < today || !cal::silencedBy(feed, handMade, it.key())) {
            it = shortNotice.erase(it);
        } else {
            said << QStringLiteral("it newly takes the bells of %1 away (\"%2\")")
                        .arg(it.key().toString(Qt::ISODate), outsideText(it.value()));
            ++it;
        }
    }
    if (shortNotice.isEmpty()) {
        m_shortNotice.remove(address);
    }
    if (!said.isEmpty()) {
        const QString text = QStringLiteral("the calendar subscription \"%1\" silences school days: %2; "
                                            "make those days by hand in the Calendar window if they are to ring")
                                 .arg(subscription.label, said.join(QStringLiteral("; ")));
        if (m_silencing.value(address) != text) {
            m_silencing.insert(address, text);
            Q_EMIT problem(silenceTopic(address), text);
        }
    } else if (m_silencing.remove(address)) {
        Q_EMIT problemEnded(silenceTopic(address),
                            QStringLiteral("the calendar subscription \"%1\" no longer silences school days at "
                                           "length or at short notice")
                                .arg(subscription.label));
    }
}

void CalendarFeeds::finish(const WebFetcher::Answer& answer, const Subscription& subscription) {
    if (const QString refusal = answer.refusal(QStringLiteral("it")); !refusal.isEmpty()) {
        fail(subscription, refusal);
        return;
    }
    const int status = answer.status;
    if (answer.error != QNetworkReply::NoError && status != 304) {
        fail(subscription, outsideText(answer.errorText, 1000));
        return;
    }
    FeedCopy copy = loadFeedCopy(m_dataFolder, subscription.address);
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray& etag = answer.etag;
    const QByteArray& lastModified = answer.lastModified;
    if (status == 304 && copy.exists) {
        copy.fetched = now;
        if (!etag.isEmpty()) {
            copy.etag = etag;
        }
        if (!lastModified.isEmpty()) {
            copy.lastModified = lastModified;
        }
        saveFeedState(m_dataFolder, subscription.address, copy);
        succeed(subscription);
        return;
    }
    if (status != 200) {
        fail(subscription, QStringLiteral("the server answered %1 %2")
                               .arg(status)
                               .arg(outsideText(answer.reasonPhrase)));
        return;
    }
    const QByteArray& body = answer.body;
    const auto found = cal::importIcs(std::string_view(body.constData(), static_cast<std::size_t>(body.size())),
                                      cal::fromQDate(now.date()), nullptr,
                                      std::chrono::steady_clock::now() + cal::kLongestImport);
    if (!found.error.empty()) {
        fail(subscription, QStringLiteral("it is not a calendar that can be read: %1")
                               .arg(outsideText(QString::fromStdString(found.error), 1000)));
        return;
    }
    FeedCopy fresh;
    fresh.exists = true;
    fresh.exceptions = found.exceptions;
    fresh.fetched = now;
    fresh.etag = etag;
    fresh.lastModified = lastModified;
    QString why;
    if (!saveFeedCopy(m_dataFolder, subscription.address, body, fresh, &why)) {
        fail(subscription, QStringLiteral("its copy could not be saved (%1)").arg(outsideText(why)));
        return;
    }
    // The days the fetch newly takes away at short notice are a problem until they have passed.
    const QDate today = now.date();
    const auto& handMade = m_handMade;
    for (const QDate& day : {today, today.addDays(1)}) {
        if (const auto event = cal::silencedBy(fresh.exceptions, handMade, day);
            event && !cal::silencedBy(copy.exceptions, handMade, day)) {
            m_shortNotice[subscription.address].insert(day, *event);
        }
    }
    const bool changed = !copy.exists || copy.exceptions != fresh.exceptions;
    if (changed) {
        Q_EMIT note(QStringLiteral("the calendar subscription \"%1\" was fetched: %2 date exceptions without bells")
                        .arg(subscription.label)
                        .arg(fresh.exceptions.size()));
        Q_EMIT updated();
    }
    succeed(subscription);
}
