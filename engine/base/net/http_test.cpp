#include "engine/base/net/http.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "engine/base/boot/boot.h"
#include "engine/base/compression/zlib_stream.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/diagnostics/message_manager.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/http_header_list.h"
#include "host/crypto/crypto.h"
#include "tests/servers/http_server.h"
#include "tests/servers/test_pki.h"

namespace {

using testservers::HttpReply;
using testservers::HttpRequestSeen;
using testservers::HttpServer;

constexpr float kForever = 3.402823466e38f;

std::string Text(XQSTRING& s) { return s.GetLength() != 0 ? std::string(s.GetText8(), s.GetLength()) : std::string(); }

// Records what a request reports to its callback.
class RECORDER : public XQHTTP_REQUEST_CALLBACK {
public:
    uint32_t* OnComplete(uint32_t* result, XQHTTP::REQUEST* request) override {
        lastResult = request->LastResult;
        lastDetail = request->LastDetail;
        status = request->Status;
        if (request->ErrorBuffer != nullptr) errorBody = request->ErrorBuffer;
        rangeTotal = request->GetContentRangeTotal();
        completions.fetch_add(1);
        *result = XQHTTP_SUCCESS;
        return result;
    }
    uint32_t* OnHeaders(uint32_t* result, XQHTTP::REQUEST*) override {
        headerCalls.fetch_add(1);
        *result = headersAnswer;
        return result;
    }

    uint32_t headersAnswer = XQHTTP_SUCCESS;
    uint32_t lastResult = 0;
    int32_t lastDetail = 0;
    uint32_t status = 0;
    int64_t rangeTotal = 0;
    std::string errorBody;
    std::atomic<int> completions{0};
    std::atomic<int> headerCalls{0};
};

class Http : public ::testing::Test {
protected:
    Http() : client(get_global_heap(), "fullcourt-test/1.0") { client.RetryDelay = 0.05f; }

    // Starts a request and waits for it to end; the callback holds the outcome.
    void Run(RECORDER* recorder, int32_t mode, const std::string& url, const char* method = "GET",
             XQSTREAM* body = nullptr, XQSTREAM* response = nullptr, const XQHTTP_HEADER_LIST* headers = nullptr) {
        uint32_t result = 0;
        uint64_t number = 0;
        ASSERT_EQ(client.StartRequest(&result, &number, recorder, mode, url.c_str(), method, body, response, headers),
                  XQHTTP_SUCCESS);
        ASSERT_NE(number, 0u);
        client.Wait(&result, number, kForever);
        // The callback runs before the request leaves the lists: a wait that found nothing comes
        // after it.
        EXPECT_EQ(recorder->completions.load(), 1);
    }

    XQHTTP client;
};

// Collects the messages of the "XQHTTP" channel.
class HTTP_LINES : public XQDEBUGMESSAGE_LINE_OBSERVER {
public:
    uint32_t* ObserveLine(uint32_t* result, const char* line, uint64_t length) override {
        std::string text(line, length);
        std::string marker = "@@XQHTTP@@";
        size_t at = text.find(marker);
        if (at != std::string::npos) {
            std::lock_guard<std::mutex> hold(mutex);
            lines.push_back(text.substr(at + marker.size()));
        }
        *result = XQHTTP_SUCCESS;
        return result;
    }
    std::vector<std::string> Take() {
        XQLog_Flush();
        std::lock_guard<std::mutex> hold(mutex);
        return std::move(lines);
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

TEST(HttpStatusWord, RegisteredPhrasesAndTheRest) {
    struct CASE {
        uint32_t status;
        const char* phrase;  // null: unknown
    } cases[] = {{200, "OK"},
                 {404, "Not Found"},
                 {306, "(Unused)"},
                 {503, "Service Unavailable"},
                 {429, "Too Many Requests"},
                 {511, "Network Authentication Required"},
                 {299, nullptr},
                 {418, nullptr},
                 {0, nullptr}};
    for (const CASE& c : cases) {
        uint32_t expected = c.phrase != nullptr ? XQHash_String8(c.phrase) : XQHTTP_UNKNOWN_STATUS;
        EXPECT_EQ(XQHTTP::StatusWord(c.status), expected) << c.status;
    }
    EXPECT_EQ(XQHTTP::StatusWord(299), 0x512F0500u);
}

TEST(HttpConnectionKey, SchemeHostAndPortOnly) {
    struct CASE {
        const char* url;
        const char* key;
    } cases[] = {
        {"http://host/a/b", "http://host"},
        {"https://host:8443/x", "https://host:8443"},
        {"http://host:80/path:with:colons", "http://host:80"},  // a colon in the path stays out
        {"http://host/a:1/b", "http://host"},
        {"http://host:81", "http://host:81"},  // no path: the whole URL
        {"no-scheme/path", ""},
    };
    for (const CASE& c : cases) EXPECT_EQ(std::string(c.url, XQHttp_ConnectionKeyLength(c.url)), c.key) << c.url;

    EXPECT_TRUE(XQHttp_KeyMatches("http://host", "http://host/x"));
    EXPECT_TRUE(XQHttp_KeyMatches("http://host", "http://host"));
    EXPECT_FALSE(XQHttp_KeyMatches("http://host", "http://hostname/x"));  // a longer host name
    EXPECT_FALSE(XQHttp_KeyMatches("http://host:80", "http://host:8080/x"));
    EXPECT_FALSE(XQHttp_KeyMatches("http://host", "https://host/x"));
}

TEST_F(Http, ParseHeadersEdgeCases) {
    struct CASE {
        const char* raw;
        const char* name;   // header looked up afterwards
        const char* value;  // its expected value (null: absent)
        uint32_t recorded;  // last result recorded by the parse (0: none)
        int32_t detail;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", "content-length", "5", 0, 0},
        {"HTTP/1.1 200 OK\r\nX-Empty:\r\nNext: v\r\n", "X-Empty", "Next: v", 0, 0},
        {"HTTP/1.1 200 OK\r\nA: 1\r\nX-Last:", "A", "1", XQHTTP_INVALID_HEADER, 2},
        {"HTTP/1.1 503 Service Unavailable\r\n", "HTTP/1.1", "503 Service Unavailable", 0, 0},
        {"\r\n\r\n", "A", nullptr, 0, 0},
        {"HTTP/1.0 200 OK\r\n:novalue\r\n", "HTTP/1.0", "200 OK", XQHTTP_INVALID_HEADER, 1},
    };
    for (const CASE& c : cases) {
        XQHTTP::REQUEST request(&client, 0, "http://parse.test/");
        uint32_t result = 0;
        EXPECT_EQ(request.ParseHeaders(&result, c.raw), XQHTTP_SUCCESS) << c.raw;
        ASSERT_NE(request.ResponseHeaders, nullptr);
        const char* value = request.ResponseHeaders->GetValue(c.name);
        if (c.value == nullptr) {
            EXPECT_EQ(value, nullptr) << c.raw;
        } else {
            ASSERT_NE(value, nullptr) << c.raw;
            EXPECT_STREQ(value, c.value) << c.raw;
        }
        EXPECT_EQ(request.LastResult, c.recorded) << c.raw;
        EXPECT_EQ(request.LastDetail, c.detail) << c.raw;
        request.ResponseHeaders->~XQHTTP_HEADER_LIST();
        XQHeap_Free(request.ResponseHeaders);
        request.ResponseHeaders = nullptr;
    }
}

TEST_F(Http, KeepAliveReusesOneConnectionAndSendsTheClientHeaders) {
    HttpServer server([](const HttpRequestSeen& r) {
        HttpReply reply;
        reply.body = "hello " + r.target;
        return reply;
    });
    for (int i = 0; i < 3; ++i) {
        XQSTRING body;
        uint32_t result = 0, status = 0;
        XQHTTP_HEADER_LIST headers(nullptr);
        EXPECT_EQ(
            client.Fetch(&result, server.Url("/item" + std::to_string(i)).c_str(), &body, &headers, nullptr, &status),
            XQHTTP_SUCCESS);
        EXPECT_EQ(status, 200u);
        EXPECT_EQ(Text(body), "hello /item" + std::to_string(i));
        EXPECT_STREQ(headers.GetValue("Content-Length"), std::to_string(Text(body).size()).c_str());
    }
    EXPECT_EQ(server.AcceptedConnections(), 1);
    EXPECT_EQ(client.CachedCount(), 1);
    XQSTRING key;
    ASSERT_TRUE(client.CachedKey(0, &key));
    EXPECT_EQ(Text(key), server.Url(""));
    std::vector<HttpRequestSeen> seen = server.Seen();
    ASSERT_EQ(seen.size(), 3u);
    ASSERT_NE(seen[0].Header("User-Agent"), nullptr);
    EXPECT_EQ(*seen[0].Header("User-Agent"), "fullcourt-test/1.0");
    ASSERT_NE(seen[0].Header("Accept-Encoding"), nullptr);
    EXPECT_EQ(*seen[0].Header("Accept-Encoding"), "gzip");
}

TEST_F(Http, ConnectionCloseAndFailuresAreNeverCached) {
    HttpServer server([](const HttpRequestSeen& r) {
        HttpReply reply;
        reply.body = "x";
        reply.close = r.target == "/close";
        if (r.target == "/missing") reply.status = 404;
        return reply;
    });
    uint32_t result = 0;
    XQSTRING body;
    client.Fetch(&result, server.Url("/close").c_str(), &body, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, XQHTTP_SUCCESS);
    EXPECT_EQ(client.CachedCount(), 0);
    client.Fetch(&result, server.Url("/missing").c_str(), &body, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, XQHash_String8("Not Found"));
    EXPECT_EQ(client.CachedCount(), 0);
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

TEST_F(Http, CacheKeepsTheSevenMostRecentServers) {
    std::vector<std::unique_ptr<HttpServer>> servers;
    for (int i = 0; i < 9; ++i) {
        servers.push_back(std::make_unique<HttpServer>([](const HttpRequestSeen&) { return HttpReply{}; }));
        uint32_t result = 0;
        XQSTRING body;
        client.Fetch(&result, servers.back()->Url("/").c_str(), &body, nullptr, nullptr, nullptr);
        ASSERT_EQ(result, XQHTTP_SUCCESS);
    }
    ASSERT_EQ(client.CachedCount(), 7);
    for (int i = 0; i < 7; ++i) {
        XQSTRING key;
        ASSERT_TRUE(client.CachedKey(i, &key));
        EXPECT_EQ(Text(key), servers[8 - i]->Url(""));
    }
    // A request to a cached server takes its connection.
    uint32_t result = 0;
    XQSTRING body;
    client.Fetch(&result, servers[3]->Url("/again").c_str(), &body, nullptr, nullptr, nullptr);
    EXPECT_EQ(servers[3]->AcceptedConnections(), 1);
    XQSTRING newest;
    client.CachedKey(0, &newest);
    EXPECT_EQ(Text(newest), servers[3]->Url(""));
}

TEST_F(Http, RequestAndCacheLinesOnTheHttpChannel) {
    XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
    ASSERT_NE(manager, nullptr);
    HTTP_LINES observer;
    manager->AddLineObserver(&observer);
    observer.Take();
    HttpServer first([](const HttpRequestSeen&) { return HttpReply{}; });
    HttpServer second([](const HttpRequestSeen&) { return HttpReply{}; });
    uint32_t result = 0;
    XQSTRING body;
    client.Fetch(&result, first.Url("/a").c_str(), &body, nullptr, nullptr, nullptr);
    client.Fetch(&result, second.Url("/b").c_str(), &body, nullptr, nullptr, nullptr);
    std::vector<std::string> lines = observer.Take();
    observer.Unlink();
    // Start, cache, end for each request; the cache entry lists the newest connection first.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], second.Url("/b") + " GET\n");
    size_t newest = lines[4].find(":" + second.Url("") + "\n");
    size_t oldest = lines[4].find(":" + first.Url("") + "\n");
    EXPECT_EQ(lines[4].rfind("Cached ", 0), 0u) << lines[4];
    EXPECT_NE(newest, std::string::npos) << lines[4];
    EXPECT_NE(oldest, std::string::npos) << lines[4];
    EXPECT_LT(newest, oldest);
    // URL, method, bytes sent, bytes received, status, duration, first and last result and detail.
    EXPECT_EQ(lines[5].rfind(second.Url("/b") + " GET 0 0 200 ", 0), 0u) << lines[5];
    // Results appear as their text when the string table knows it, else as tagged hex.
    std::string summary = lines[5];
    for (size_t at; (at = summary.find("<crc>504521a8</crc>")) != std::string::npos;)
        summary.replace(at, 19, "SUCCESS");
    EXPECT_NE(summary.find(" SUCCESS 0 SUCCESS 0\n"), std::string::npos) << lines[5];
}

TEST_F(Http, SessionIsSharedAndTheClientCertificateIsASetting) {
    XQHTTP* shared = XQHTTP::Get();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(XQHTTP::Get(), shared);
    EXPECT_EQ(std::string(shared->UserAgent).rfind("THALMIRO_WIN64/", 0), 0u);
    ASSERT_NE(shared->Session, nullptr);
    EXPECT_EQ(client.Session, shared->Session);
    EXPECT_EQ(XQBOOT::GetGlobalModuleData()->Find(XQHash_Const8("XQHTTP_SESSION"), nullptr), shared->Session);
    EXPECT_FALSE(shared->Session->HasClientCertificate);  // none unless a setting names one

    // A certificate file named by the setting that cannot be read fails the session's opening.
    host::CryptoSetClientCertificate("/nonexistent/client.p12", "");
    XQHTTP_SESSION session;
    EXPECT_EQ(session.Open("agent"), XQHTTP_CERTIFICATE_NOT_IMPORTED);
    EXPECT_EQ(session.FirstResult, XQHTTP_CERTIFICATE_NOT_IMPORTED);
    host::CryptoSetClientCertificate(nullptr, nullptr);
    XQHTTP_SESSION plain;
    EXPECT_EQ(plain.Open("agent"), XQHTTP_SUCCESS);
    EXPECT_FALSE(plain.HasClientCertificate);
}

TEST_F(Http, StaleCachedConnectionCostsOneMoreConnectionNotTheRequest) {
    std::atomic<int> count{0};
    HttpServer server([&](const HttpRequestSeen&) {
        HttpReply reply;
        reply.body = "fresh";
        // The server ends every connection after its answer without saying so.
        reply.announcedLength = 5;
        count.fetch_add(1);
        return reply;
    });
    for (int i = 0; i < 2; ++i) {
        uint32_t result = 0;
        XQSTRING body;
        client.Fetch(&result, server.Url("/").c_str(), &body, nullptr, nullptr, nullptr);
        EXPECT_EQ(result, XQHTTP_SUCCESS);
        EXPECT_EQ(Text(body), "fresh");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(server.AcceptedConnections(), 2);
}

TEST_F(Http, BodiesThatLoseDataNeverSucceed) {
    std::string content(100000, 'q');
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + (i * 7) % 26);
    std::string gz = testservers::GzipBytes(content);
    std::string badMiddle = gz;
    for (size_t i = 20; i < 60; ++i) badMiddle[i] = static_cast<char>(badMiddle[i] ^ 0x5A);
    std::string badTrailer = gz;
    badTrailer[gz.size() - 6] = static_cast<char>(badTrailer[gz.size() - 6] ^ 1);
    std::string cutShort = gz.substr(0, gz.size() - 40);

    HttpServer server([&](const HttpRequestSeen& r) {
        HttpReply reply;
        if (r.target == "/short") {
            reply.body = content.substr(0, 1000);
            reply.announcedLength = 5000;  // closes after 1,000 of 5,000 bytes
        } else {
            reply.headers.emplace_back("Content-Encoding", "gzip");
            reply.body = r.target == "/gzip"      ? gz
                         : r.target == "/middle"  ? badMiddle
                         : r.target == "/trailer" ? badTrailer
                                                  : cutShort;
        }
        return reply;
    });

    XQSTRING body;
    uint32_t result = 0;
    client.Fetch(&result, server.Url("/gzip").c_str(), &body, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, XQHTTP_SUCCESS);
    EXPECT_TRUE(Text(body) == content);

    RECORDER shortBody;
    XQSTRING shortSink;
    Run(&shortBody, XQHTTP_RETRY_NEVER, server.Url("/short"), "GET", nullptr, &shortSink);
    EXPECT_EQ(shortBody.lastResult, XQHTTP_CONTENT_LENGTH_MISMATCH);
    EXPECT_EQ(shortBody.lastDetail, 1000);

    const uint32_t streamErrors[] = {XQZLIB_STREAM_BAD_GZIP_HEADER, XQZLIB_STREAM_BAD_GZIP_METHOD,
                                     XQZLIB_STREAM_BAD_HEADER_CRC,  XQZLIB_STREAM_ZLIB_ERROR,
                                     XQZLIB_STREAM_BAD_TRAILER_CRC, XQZLIB_STREAM_BAD_TRAILER_SIZE,
                                     XQZLIB_STREAM_SHORT_TRAILER,   XQZLIB_STREAM_MISSING_HEADER};
    for (const char* path : {"/middle", "/trailer", "/cut"}) {
        XQSTRING damaged;
        client.Fetch(&result, server.Url(path).c_str(), &damaged, nullptr, nullptr, nullptr);
        EXPECT_NE(std::find(std::begin(streamErrors), std::end(streamErrors), result), std::end(streamErrors))
            << path << " gave " << std::hex << result;
    }
}

TEST_F(Http, ErrorBodiesHeadAndQuietBodies) {
    HttpServer server([](const HttpRequestSeen& r) {
        HttpReply reply;
        if (r.target == "/missing") {
            reply.status = 404;
            reply.body = "no such file";  // 12 bytes
        } else {
            reply.body = "0123456789";
        }
        return reply;
    });
    XQSTRING body;
    RECORDER missing;
    Run(&missing, XQHTTP_RETRY_NEVER, server.Url("/missing"), "GET", nullptr, &body);
    EXPECT_EQ(missing.lastResult, XQHash_String8("Not Found"));
    EXPECT_EQ(missing.lastDetail, 404);
    EXPECT_EQ(missing.errorBody, "no such file");
    EXPECT_EQ(Text(body), "");  // the caller's stream gets nothing of an error answer

    RECORDER head;
    Run(&head, XQHTTP_RETRY_NEVER, server.Url("/file"), "HEAD", nullptr, &body);
    EXPECT_EQ(head.lastResult, XQHTTP_SUCCESS);

    uint32_t result = 0, status = 0;
    client.Fetch(&result, server.Url("/file").c_str(), nullptr, nullptr, nullptr, &status);
    EXPECT_EQ(result, XQHTTP_SUCCESS);
    EXPECT_EQ(status, 200u);
}

TEST_F(Http, DigestsAreCheckedOverTheBytesAsReceived) {
    const std::string content = "digest checked content";
    std::string gz = testservers::GzipBytes(content);
    HttpServer server([&](const HttpRequestSeen& r) {
        HttpReply reply = testservers::RangeReply(r, content);
        std::string md5 = testservers::Md5Base64(content);
        std::string sha = testservers::Sha256Base64(content);
        if (r.target == "/hex") md5 = "8d777f385d3dfec8815d20f7496026dc";
        if (r.target == "/badsha" || r.target == "/range") sha = testservers::Sha256Base64("other");
        if (r.target == "/gzip") {
            reply.body = gz;
            reply.headers.emplace_back("Content-Encoding", "gzip");
            md5 = testservers::Md5Base64(gz);
            sha = testservers::Sha256Base64(gz);
        }
        reply.headers.emplace_back("Content-MD5", md5);
        reply.headers.emplace_back("XQContent-SHA256", sha);
        return reply;
    });
    struct CASE {
        const char* path;
        const char* method;
        bool range;
        uint32_t expected;
    } cases[] = {
        {"/good", "GET", false, XQHTTP_SUCCESS},     {"/gzip", "GET", false, XQHTTP_SUCCESS},
        {"/hex", "GET", false, XQHTTP_MD5_MISMATCH}, {"/badsha", "GET", false, XQHTTP_SHA256_MISMATCH},
        {"/badsha", "HEAD", false, XQHTTP_SUCCESS},  {"/range", "GET", true, XQHTTP_SUCCESS},
    };
    for (const CASE& c : cases) {
        XQHTTP_HEADER_LIST headers(nullptr);
        uint32_t added = 0;
        if (c.range) headers.Add(&added, "Range", "bytes=0-5");
        XQSTRING body;
        RECORDER recorder;
        Run(&recorder, XQHTTP_RETRY_NEVER, server.Url(c.path), c.method, nullptr, &body, &headers);
        EXPECT_EQ(recorder.lastResult, c.expected) << c.path << " " << c.method;
        EXPECT_EQ(recorder.rangeTotal, c.range ? static_cast<int64_t>(content.size()) : 0) << c.path;
        if (c.expected == XQHTTP_SUCCESS && !c.range && std::strcmp(c.method, "GET") == 0) {
            EXPECT_EQ(Text(body), content) << c.path;
        }
    }
}

TEST_F(Http, RetriesHonourRetryAfterAndRestartTheDigests) {
    const std::string content(50000, 'r');
    std::atomic<int> calls{0};
    HttpServer server([&](const HttpRequestSeen& r) {
        int n = calls.fetch_add(1);
        HttpReply reply;
        if (r.target == "/busy") {
            if (n == 0) {
                reply.status = 503;
                reply.headers.emplace_back("Retry-After", "1");
            } else {
                reply.body = "done";
            }
        } else if (r.target == "/later") {
            if (n == 0) {
                reply.status = 503;
                reply.headers.emplace_back("Retry-After", "Fri, 31 Dec 2199 23:59:59 GMT");
            } else {
                reply.body = "done";
            }
        } else if (r.target == "/past") {
            if (n == 0) {
                reply.status = 503;
                reply.headers.emplace_back("Retry-After", "Sun, 06 Nov 1994 08:49:37 GMT");
            } else {
                reply.body = "done";
            }
        } else if (r.target == "/partial") {
            reply.headers.emplace_back("Content-MD5", testservers::Md5Base64(content));
            reply.body = content;
            if (n == 0) {
                reply.body = content.substr(0, 20000);
                reply.announcedLength = static_cast<int64_t>(content.size());
            }
        } else {
            reply.status = 503;
        }
        return reply;
    });

    // Mode 0: a 503 with "Retry-After: 1" waits a second and tries again.
    XQSTRING body;
    RECORDER busy;
    auto start = std::chrono::steady_clock::now();
    Run(&busy, XQHTTP_RETRY_ON_UNAVAILABLE, server.Url("/busy"), "GET", nullptr, &body);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(busy.lastResult, XQHTTP_SUCCESS);
    EXPECT_EQ(Text(body), "done");
    EXPECT_GE(seconds, 0.9);
    EXPECT_EQ(calls.load(), 2);

    // A date in the past gives the request's own delay (here the client's short test setting).
    calls = 0;
    XQSTRING past;
    RECORDER pastDate;
    start = std::chrono::steady_clock::now();
    Run(&pastDate, XQHTTP_RETRY_ON_UNAVAILABLE, server.Url("/past"), "GET", nullptr, &past);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(pastDate.lastResult, XQHTTP_SUCCESS);
    EXPECT_EQ(calls.load(), 2);
    EXPECT_LT(seconds, 0.9);

    // A date far ahead waits no longer than the client's limit.
    calls = 0;
    client.RetryAfterLimit = 0.2f;
    XQSTRING later;
    RECORDER capped;
    start = std::chrono::steady_clock::now();
    Run(&capped, XQHTTP_RETRY_ON_UNAVAILABLE, server.Url("/later"), "GET", nullptr, &later);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(capped.lastResult, XQHTTP_SUCCESS);
    EXPECT_LT(seconds, 5.0);

    // Mode 2: the retried download's digest covers that attempt's bytes alone.
    calls = 0;
    XQSTRING full;
    RECORDER partial;
    Run(&partial, XQHTTP_RETRY_ALWAYS, server.Url("/partial"), "GET", nullptr, &full);
    EXPECT_EQ(partial.lastResult, XQHTTP_SUCCESS);
    EXPECT_EQ(full.GetSize(), content.size());
    EXPECT_EQ(calls.load(), 2);

    // Mode 1 never retries; mode 0 stops after ten retries.
    calls = 0;
    RECORDER once;
    Run(&once, XQHTTP_RETRY_NEVER, server.Url("/down"));
    EXPECT_EQ(once.lastResult, XQHash_String8("Service Unavailable"));
    EXPECT_EQ(calls.load(), 1);
    calls = 0;
    RECORDER eleven;
    Run(&eleven, XQHTTP_RETRY_ON_UNAVAILABLE, server.Url("/down"));
    EXPECT_EQ(eleven.lastResult, XQHash_String8("Service Unavailable"));
    EXPECT_EQ(calls.load(), 11);
}

TEST_F(Http, WaitCancelAndCallbacks) {
    HttpServer server([](const HttpRequestSeen& r) {
        HttpReply reply;
        if (r.target == "/slow") reply.delayMs = 400;
        if (r.target == "/unavailable") {
            reply.status = 503;
            reply.headers.emplace_back("Retry-After", "3000");
        }
        reply.body = "x";
        return reply;
    });
    uint32_t result = 0;
    EXPECT_EQ(client.Cancel(&result, 1000000), XQHTTP_INVALID);
    EXPECT_EQ(client.Wait(&result, 0, 0.0f), XQHTTP_NOT_FOUND);

    // Polling a running request times out at once; waiting ends when it is over.
    RECORDER slow;
    uint64_t number = 0;
    ASSERT_EQ(client.StartRequest(&result, &number, &slow, XQHTTP_RETRY_NEVER, server.Url("/slow").c_str(), "GET",
                                  nullptr, nullptr, nullptr),
              XQHTTP_SUCCESS);
    EXPECT_EQ(client.Wait(&result, number, 0.0f), XQHTTP_TIMEOUT);
    EXPECT_EQ(client.WaitActive(&result, number, kForever), XQHTTP_SUCCESS);
    EXPECT_EQ(slow.completions.load(), 1);
    EXPECT_EQ(client.Cancel(&result, number), XQHTTP_NOT_FOUND);

    // Several threads waiting on one request all see it end; none outlives its wait.
    RECORDER watched;
    ASSERT_EQ(client.StartRequest(&result, &number, &watched, XQHTTP_RETRY_NEVER, server.Url("/slow").c_str(), "GET",
                                  nullptr, nullptr, nullptr),
              XQHTTP_SUCCESS);
    std::atomic<int> ended{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i) {
        waiters.emplace_back([&] {
            uint32_t waited = 0;
            // Waiters that come after the request has gone find nothing; that is an end too.
            client.Wait(&waited, number, kForever);
            if (waited == XQHTTP_SUCCESS || waited == XQHTTP_NOT_FOUND) ended.fetch_add(1);
        });
    }
    for (std::thread& t : waiters) t.join();
    EXPECT_EQ(ended.load(), 4);
    EXPECT_EQ(watched.completions.load(), 1);

    // A cancel wakes a request sleeping before its next attempt at once.
    RECORDER sleeper;
    ASSERT_EQ(client.StartRequest(&result, &number, &sleeper, XQHTTP_RETRY_ALWAYS, server.Url("/unavailable").c_str(),
                                  "GET", nullptr, nullptr, nullptr),
              XQHTTP_SUCCESS);
    while (server.Requests() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.Cancel(&result, number), XQHTTP_SUCCESS);
    client.Wait(&result, number, kForever);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(sleeper.lastResult, XQHTTP_ABORTED);
    EXPECT_EQ(sleeper.completions.load(), 1);

    // A callback refusing the headers aborts the request with its word; it still ends once.
    RECORDER refusing;
    refusing.headersAnswer = XQHash_Const8("REFUSED");
    XQSTRING body;
    Run(&refusing, XQHTTP_RETRY_ON_UNAVAILABLE, server.Url("/ok"), "GET", nullptr, &body);
    EXPECT_EQ(refusing.lastResult, XQHash_Const8("REFUSED"));
    EXPECT_EQ(refusing.headerCalls.load(), 1);
}

// Deletes itself through the request: a block of an engine heap.
class SELF_DELETING : public XQHTTP_REQUEST_CALLBACK {
public:
    explicit SELF_DELETING(std::atomic<int>* destroyed) : destroyed_(destroyed) {}
    ~SELF_DELETING() override { destroyed_->fetch_add(1); }
    uint32_t* OnComplete(uint32_t* result, XQHTTP::REQUEST*) override {
        *result = XQHTTP_DELETE_CALLBACK;
        return result;
    }

private:
    std::atomic<int>* destroyed_;
};

TEST_F(Http, CallbackAnsweringDeleteIsDestroyedOnce) {
    HttpServer server([](const HttpRequestSeen&) { return HttpReply{}; });
    std::atomic<int> destroyed{0};
    void* block = XQHeap_Allocate(get_global_heap(), sizeof(SELF_DELETING), 16, 0, 0, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    SELF_DELETING* callback = new (block) SELF_DELETING(&destroyed);
    uint32_t result = 0;
    uint64_t number = 0;
    ASSERT_EQ(client.StartRequest(&result, &number, callback, XQHTTP_RETRY_NEVER, server.Url("/").c_str(), "GET",
                                  nullptr, nullptr, nullptr),
              XQHTTP_SUCCESS);
    client.Wait(&result, number, kForever);
    EXPECT_EQ(destroyed.load(), 1);
}

TEST_F(Http, UploadsTheBodyStream) {
    HttpServer server([](const HttpRequestSeen& r) {
        HttpReply reply;
        reply.body = std::to_string(r.body.size()) + " " + r.method;
        return reply;
    });
    std::string payload(200000, 'u');
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 13);
    XQSTRING upload;
    upload.WriteRaw(payload.data(), payload.size());
    XQSTRING answer;
    RECORDER post;
    Run(&post, XQHTTP_RETRY_NEVER, server.Url("/upload"), "PUT", &upload, &answer);
    EXPECT_EQ(post.lastResult, XQHTTP_SUCCESS);
    EXPECT_EQ(Text(answer), "200000 PUT");
    std::vector<HttpRequestSeen> seen = server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].body == payload);
}

TEST_F(Http, HttpsVerifiesTheServerAndNeverRedirectsToPlainHttp) {
    testservers::TestPki pki;
    testservers::TestPki stranger;
    ASSERT_TRUE(pki.Ok() && stranger.Ok());
    HttpServer plain([](const HttpRequestSeen&) {
        HttpReply reply;
        reply.body = "plain";
        return reply;
    });
    std::string downgrade = plain.Url("/");
    HttpServer secure(
        [&](const HttpRequestSeen& r) {
            HttpReply reply;
            reply.body = "secret";
            if (r.target == "/downgrade") {
                reply.status = 302;
                reply.headers.emplace_back("Location", downgrade);
            }
            return reply;
        },
        &pki);
    host::CryptoSetCaFile(pki.CaFile().c_str());
    uint32_t result = 0;
    XQSTRING body;
    client.Fetch(&result, secure.Url("/").c_str(), &body, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, XQHTTP_SUCCESS);
    EXPECT_EQ(Text(body), "secret");
    XQSTRING refused;
    client.Fetch(&result, secure.Url("/downgrade").c_str(), &refused, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, XQHash_Const8("WINHTTP_REDIRECT_FAILED"));
    EXPECT_EQ(plain.Requests(), 0);

    // A certificate for another name fails as an unknown authority does.
    testservers::TestPki otherName("elsewhere.test");
    ASSERT_TRUE(otherName.Ok());
    HttpServer misnamed([](const HttpRequestSeen&) { return HttpReply{}; }, &otherName);
    host::CryptoSetCaFile(otherName.CaFile().c_str());
    XQSTRING wrongName;
    client.Fetch(&result, misnamed.Url("/").c_str(), &wrongName, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, XQHash_Const8("WINHTTP_SECURE_FAILURE"));

    host::CryptoSetCaFile(stranger.CaFile().c_str());
    client.FlushCache();
    XQSTRING untrusted;
    client.Fetch(&result, secure.Url("/").c_str(), &untrusted, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, XQHash_Const8("WINHTTP_SECURE_FAILURE"));
    EXPECT_EQ(Text(untrusted), "");
    host::CryptoSetCaFile(nullptr);
}

}  // namespace
