#pragma once

// Servers on loopback for the platform's HTTP client. The client reaches a host name only through a route to a
// loopback port, whatever port the request names, and trusts only the certificates of the servers started here:
// an unrouted host does not resolve, and nothing leaves the machine.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace standin {

struct HttpsRoutes
{
    std::map<std::string, int> ports; // host name to loopback port
    std::string trustedCertificates;  // PEM, one after another
};

// Sends requests for the host to a loopback port (one that nothing listens on, for a refused connection).
void RouteHost(const std::string& hostName, int port);
void RemoveRoute(const std::string& hostName);
// A loopback port that was free a moment ago.
int UnusedLoopbackPort();

// What a server sends back to each request.
struct ServerAnswer
{
    // The status line and header lines, each ending in CR LF; the blank line that ends them is added.
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
    std::string body;
    // A Content-Length header for the whole body is added unless the head has one.
    bool addLength = true;
    // Waits this long after reading the request before it answers.
    std::chrono::milliseconds delay{0};
    // Sends only this much of the body, then drops the connection without closing TLS.
    std::size_t bodyBytesSent = std::string::npos;
};

// A TLS server on loopback for one host name, with a key and a certificate of its own made when it starts. It serves
// one connection at a time on a thread of its own, reads one request on each, and answers as told. Starting it routes
// the host name to it and trusts its certificate; stopping it removes the route.
class TlsServer
{
public:
    explicit TlsServer(std::string hostName);
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    void Answer(ServerAnswer answer);
    int Port() const { return m_port; }
    const std::string& HostName() const { return m_hostName; }

    struct Request
    {
        std::string head; // request line and headers, without the blank line
        std::string body;
        std::string protocol; // as OpenSSL names the version, such as "TLSv1.2"
    };
    // The requests read so far, in order.
    std::vector<Request> Requests() const;

    struct Tls;

private:
    void Serve();
    void ServeOne(int connection);

    std::string m_hostName;
    std::unique_ptr<Tls> m_tls;
    int m_listener = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    mutable std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stop = false;
    ServerAnswer m_answer;
    std::vector<Request> m_requests;
    std::thread m_thread;
};

} // namespace standin
