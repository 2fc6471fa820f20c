#include "standin/control/TlsServer.h"

#include "standin/control/Host.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <stdexcept>

namespace standin {

void RouteHost(const std::string& hostName, int port)
{
    The<HttpsRoutes>().ports[hostName] = port;
}

void RemoveRoute(const std::string& hostName)
{
    The<HttpsRoutes>().ports.erase(hostName);
}

namespace {

int BindLoopback(int& port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        if (socket >= 0)
            close(socket);
        throw std::runtime_error("no loopback port");
    }
    port = ntohs(address.sin_port);
    return socket;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// The value of the request's Content-Length, or 0.
std::size_t ContentLength(const std::string& head)
{
    const std::string lower = Lower(head);
    const auto at = lower.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::stoul(lower.substr(at + 17));
}

} // namespace

int UnusedLoopbackPort()
{
    int port = 0;
    close(BindLoopback(port));
    return port;
}

struct TlsServer::Tls
{
    ~Tls()
    {
        SSL_CTX_free(context);
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    SSL_CTX* context = nullptr;
    std::string pem;
};

namespace {

// A P-256 key and a certificate for the host name, signed by that key and valid from an hour ago for a day.
void MakeCertificate(TlsServer::Tls& tls, const std::string& hostName);

} // namespace

TlsServer::TlsServer(std::string hostName) : m_hostName(std::move(hostName)), m_tls(std::make_unique<Tls>())
{
    MakeCertificate(*m_tls, m_hostName);
    m_tls->context = SSL_CTX_new(TLS_server_method());
    if (!m_tls->context || SSL_CTX_use_certificate(m_tls->context, m_tls->certificate) != 1 ||
        SSL_CTX_use_PrivateKey(m_tls->context, m_tls->key) != 1)
        throw std::runtime_error("no TLS context for the server");

    m_listener = BindLoopback(m_port);
    if (listen(m_listener, 8) != 0 || pipe2(m_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("the server cannot listen");
    The<HttpsRoutes>().trustedCertificates += m_tls->pem;
    RouteHost(m_hostName, m_port);
    m_thread = std::thread([this] { Serve(); });
}

TlsServer::~TlsServer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_stopping.notify_all();
    [[maybe_unused]] const auto written = write(m_wake[1], "x", 1);
    m_thread.join();
    close(m_listener);
    close(m_wake[0]);
    close(m_wake[1]);
    RemoveRoute(m_hostName);
}

void TlsServer::Answer(ServerAnswer answer)
{
    const std::lock_guard lock(m_mutex);
    m_answer = std::move(answer);
}

std::vector<TlsServer::Request> TlsServer::Requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void TlsServer::Serve()
{
    // A client that gave up must not end the process when the answer is written to it.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    pollfd waits[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    while (poll(waits, 2, -1) >= 0 && !(waits[1].revents & POLLIN))
    {
        if (!(waits[0].revents & POLLIN))
            continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        const timeval patience{5, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ServeOne(connection);
        close(connection);
    }
}

void TlsServer::ServeOne(int connection)
{
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(m_tls->context), SSL_free);
    if (!ssl || SSL_set_fd(ssl.get(), connection) != 1 || SSL_accept(ssl.get()) != 1)
    {
        ERR_clear_error();
        return;
    }

    Request request;
    std::string received;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos || received.size() < headEnd + 4 + ContentLength(request.head))
    {
        const int read = SSL_read(ssl.get(), buffer, sizeof buffer);
        if (read <= 0)
            return;
        received.append(buffer, static_cast<std::size_t>(read));
        if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos)
            request.head = received.substr(0, headEnd);
    }
    request.body = received.substr(headEnd + 4);
    request.protocol = SSL_get_version(ssl.get());

    ServerAnswer answer;
    {
        std::unique_lock lock(m_mutex);
        m_requests.push_back(request);
        answer = m_answer;
        if (m_stopping.wait_for(lock, answer.delay, [this] { return m_stop; }))
            return;
    }

    std::string reply = answer.head;
    if (answer.addLength && Lower(reply).find("content-length:") == std::string::npos)
        reply += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    reply += "\r\n";
    const bool cut = answer.bodyBytesSent < answer.body.size();
    reply += answer.body.substr(0, answer.bodyBytesSent);
    if (SSL_write(ssl.get(), reply.data(), static_cast<int>(reply.size())) > 0 && !cut)
        SSL_shutdown(ssl.get());
    ERR_clear_error();
}

namespace {

void MakeCertificate(TlsServer::Tls& tls, const std::string& hostName)
{
    tls.key = EVP_EC_gen("P-256");
    tls.certificate = X509_new();
    X509* const certificate = tls.certificate;
    if (!tls.key || !certificate)
        throw std::runtime_error("no key for the server");

    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), static_cast<long>(std::random_device()() & 0x7FFFFFFF));
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, tls.key);
    X509_NAME* const name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(hostName.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const std::string alternative = "DNS:" + hostName;
    for (const auto& [nid, value] :
         {std::pair{NID_subject_alt_name, alternative.c_str()}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}})
    {
        X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        if (!extension)
            throw std::runtime_error("no certificate extension");
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    if (X509_sign(certificate, tls.key, EVP_sha256()) == 0)
        throw std::runtime_error("the certificate cannot be signed");

    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(out.get(), certificate);
    char* data = nullptr;
    const long length = BIO_get_mem_data(out.get(), &data);
    tls.pem.assign(data, static_cast<std::size_t>(length));
}

} // namespace

} // namespace standin
