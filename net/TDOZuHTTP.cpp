#include "TDOZuHTTP.h"
#include "TPZ_Compressao.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QMutex>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <zlib.h>

#include <memory>
#include <mutex>

namespace {

QMutex gLogMutex;
TDOZuHTTP::TLogEvent gOnLog;

void InicializarCurl()
{
    static std::once_flag flag;
    std::call_once(flag, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TRecepcao {
    TDOZuHTTPResposta *Resposta;
    qint64 Limite;
    QIODevice *Destino = nullptr;
    bool Excedeu = false;
    QString ErroDestino;
};

// What curl asks about while bytes move: the caller's cancel check and progress.
struct TAcompanhamento {
    const std::function<bool()> *Cancelar;
    const std::function<void(qint64, qint64)> *Progresso;
    std::exception_ptr Erro;  // raised by the progress handler; must not cross curl's C frames
};

int Acompanhar(void *AContexto, curl_off_t ATotal, curl_off_t ARecebido, curl_off_t, curl_off_t)
{
    auto *a = static_cast<TAcompanhamento *>(AContexto);
    if (*a->Cancelar && (*a->Cancelar)())
        return 1;
    if (*a->Progresso) {
        try {
            (*a->Progresso)(qint64(ARecebido), qint64(ATotal));
        } catch (...) {
            a->Erro = std::current_exception();
            return 1;
        }
    }
    return 0;
}

// curl hands over the body already decoded: the limit holds for what a compressed
// answer inflates to. Returning short stops the transfer.
size_t GravarCorpo(char *ptr, size_t size, size_t nmemb, void *userdata)
{
    auto *r = static_cast<TRecepcao *>(userdata);
    const qint64 n = qint64(size * nmemb);
    if (r->Destino) {
        if (r->Destino->write(ptr, n) != n) {
            r->ErroDestino = r->Destino->errorString();
            return 0;
        }
        return size * nmemb;
    }
    if (r->Resposta->Body.size() + n > r->Limite) {
        r->Excedeu = true;
        return 0;
    }
    r->Resposta->Body.append(ptr, qsizetype(n));
    return size * nmemb;
}

size_t GravarHeader(char *ptr, size_t size, size_t nmemb, void *userdata)
{
    auto *r = static_cast<TRecepcao *>(userdata);
    const QString linha = QString::fromLatin1(ptr, qsizetype(size * nmemb)).trimmed();
    if (linha.startsWith(QLatin1String("HTTP/"))) {
        // A new status line (after 100 Continue or a redirect): only the last answer counts.
        r->Resposta->Headers.clear();
        r->Resposta->Body.clear();
        const int espaco1 = linha.indexOf(u' ');
        const int espaco2 = espaco1 < 0 ? -1 : linha.indexOf(u' ', espaco1 + 1);
        r->Resposta->StatusText = espaco2 < 0 ? QString() : linha.mid(espaco2 + 1).trimmed();
    } else if (const int p = linha.indexOf(u':'); p > 0) {
        r->Resposta->Headers.append({linha.left(p).trimmed(), linha.mid(p + 1).trimmed()});
    }
    return size * nmemb;
}

TDOZuHTTPErro ClassificarErro(CURLcode ACodigo)
{
    switch (ACodigo) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return TDOZuHTTPErro::Conexao;
    case CURLE_COULDNT_RESOLVE_HOST:
        return TDOZuHTTPErro::HostDesconhecido;
    case CURLE_OPERATION_TIMEDOUT:
        return TDOZuHTTPErro::TempoEsgotado;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return TDOZuHTTPErro::CertificadoServidor;
    case CURLE_SSL_CERTPROBLEM:
        return TDOZuHTTPErro::CertificadoCliente;
    case CURLE_ABORTED_BY_CALLBACK:
        return TDOZuHTTPErro::Cancelada;
    default:
        return TDOZuHTTPErro::Outro;
    }
}

QString TextoErro(TDOZuHTTPErro AErro, const QString &AHost)
{
    switch (AErro) {
    case TDOZuHTTPErro::Conexao:
        return QStringLiteral("Não foi possível conectar ao servidor %1").arg(AHost);
    case TDOZuHTTPErro::HostDesconhecido:
        return QStringLiteral("Servidor %1 não encontrado").arg(AHost);
    case TDOZuHTTPErro::TempoEsgotado:
        return QStringLiteral("Tempo de espera esgotado na comunicação com %1").arg(AHost);
    case TDOZuHTTPErro::CertificadoServidor:
        return QStringLiteral("O certificado do servidor %1 não é confiável").arg(AHost);
    case TDOZuHTTPErro::CertificadoCliente:
        return QStringLiteral("Certificado digital do cliente inválido ou recusado por %1").arg(AHost);
    case TDOZuHTTPErro::Cancelada:
        return QStringLiteral("Comunicação com %1 cancelada").arg(AHost);
    default:
        return QStringLiteral("Falha na comunicação com %1").arg(AHost);
    }
}

QString HostDaUrl(const QString &AURL)
{
    const QUrl url(AURL);
    if (!url.isValid() || url.host().isEmpty())
        return TDOZuHTTP::MascararSegredos(AURL);
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

struct TCurlLista {
    curl_slist *Lista = nullptr;
    ~TCurlLista() { curl_slist_free_all(Lista); }
    void Add(const QByteArray &ALinha) { Lista = curl_slist_append(Lista, ALinha.constData()); }
};

// Bodies are bounded too: a small compressed answer must not fill the memory.
constexpr qsizetype kLimiteCorpoInflado = 256 * 1024 * 1024;

QByteArray Inflar(const QByteArray &ACorpo, int AWindowBits)
{
    const TPZ_Compressao::TInflado r =
        TPZ_Compressao::Inflar(ACorpo.constData(), ACorpo.size(), AWindowBits, kLimiteCorpoInflado);
    return r.Resultado == TPZ_Compressao::Inflado ? r.Dados : QByteArray();
}

quint16 Le16(const QByteArray &A, int AOffset)
{
    return quint16(uchar(A[AOffset]) | uchar(A[AOffset + 1]) << 8);
}

// The first entry of a zip archive, stored or deflated; sizes may sit in a
// trailing descriptor, so a deflated entry is inflated to its own end.
QByteArray PrimeiroArquivoZip(const QByteArray &AZip)
{
    const int metodo = Le16(AZip, 8);
    const int inicio = 30 + Le16(AZip, 26) + Le16(AZip, 28);
    if (inicio > AZip.size())
        return {};
    if (metodo == 8)
        return Inflar(AZip.mid(inicio), -MAX_WBITS);
    if (metodo == 0) {
        const quint32 tamanho = quint32(Le16(AZip, 18)) | quint32(Le16(AZip, 20)) << 16;
        return inicio + qint64(tamanho) <= AZip.size() ? AZip.mid(inicio, int(tamanho)) : QByteArray();
    }
    return {};
}

struct TCredencialCliente {
    X509 *Certificado;
    EVP_PKEY *Chave;
    bool SomentePKCS1;
};

// curl builds a TLS context per connection and hands it here before the handshake.
CURLcode ApresentarCredencialCliente(CURL *, void *ASslCtx, void *ACredencial)
{
    auto *ctx = static_cast<SSL_CTX *>(ASslCtx);
    const auto *c = static_cast<const TCredencialCliente *>(ACredencial);
    // TLS 1.3 signs with PSS only; in 1.2 the client's own list decides.
    const bool restricoesOk = !c->SomentePKCS1 ||
        (SSL_CTX_set_max_proto_version(ctx, TLS1_2_VERSION) == 1 &&
         SSL_CTX_set1_client_sigalgs_list(ctx, "RSA+SHA256:RSA+SHA384:RSA+SHA512:RSA+SHA1") == 1);
    if (!restricoesOk || SSL_CTX_use_certificate(ctx, c->Certificado) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, c->Chave) != 1 || SSL_CTX_check_private_key(ctx) != 1) {
        ERR_clear_error();
        return CURLE_SSL_CERTPROBLEM;
    }
    return CURLE_OK;
}

} // namespace

QString TDOZuHTTPResposta::Header(const QString &AName) const
{
    for (const THeader &h : Headers)
        if (h.first.compare(AName, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

// A curl share of connections and TLS sessions; curl asks for the locks, as several
// copies of one client may send from different threads.
struct TConexoesCurl {
    TConexoesCurl()
    {
        Share = curl_share_init();
        curl_share_setopt(Share, CURLSHOPT_LOCKFUNC, &Travar);
        curl_share_setopt(Share, CURLSHOPT_UNLOCKFUNC, &Destravar);
        curl_share_setopt(Share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(Share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(Share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(Share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    ~TConexoesCurl() { curl_share_cleanup(Share); }
    static void Travar(CURL *, curl_lock_data AData, curl_lock_access, void *AEu)
    {
        static_cast<TConexoesCurl *>(AEu)->Travas[AData % 8].lock();
    }
    static void Destravar(CURL *, curl_lock_data AData, void *AEu)
    {
        static_cast<TConexoesCurl *>(AEu)->Travas[AData % 8].unlock();
    }
    CURLSH *Share = nullptr;
    std::mutex Travas[8];
    // The certificate the connections presented from an outside key. curl never sees
    // such a credential and could hand its connections to a request under another
    // identity (or none). Only the certificate is held: the key, and with it a token
    // session, is not kept alive by idle connections.
    std::shared_ptr<X509> Identidade;

    bool MesmaIdentidade(X509 *ACertificado) const
    {
        if (!Identidade || !ACertificado)
            return !Identidade && !ACertificado;
        return X509_cmp(Identidade.get(), ACertificado) == 0;
    }
};

TDOZuHTTP::TDOZuHTTP() : FConexoes(std::make_shared<TConexoesCurl>()) {}

void TDOZuHTTP::SetProxyHost(const QString &AValue)
{
    FConfig.SetProxy(AValue, FConfig.ProxyPorta(), FConfig.ProxyUsuario(), FConfig.ProxySenha());
}

QString TDOZuHTTP::ProxyPort() const
{
    return FConfig.ProxyPorta() > 0 ? QString::number(FConfig.ProxyPorta()) : QString();
}

void TDOZuHTTP::SetProxyPort(const QString &AValue)
{
    FConfig.SetProxy(FConfig.ProxyHost(), AValue.trimmed().toInt(), FConfig.ProxyUsuario(), FConfig.ProxySenha());
}

void TDOZuHTTP::SetProxyUser(const QString &AValue)
{
    FConfig.SetProxy(FConfig.ProxyHost(), FConfig.ProxyPorta(), AValue, FConfig.ProxySenha());
}

void TDOZuHTTP::SetProxyPass(const QString &AValue)
{
    FConfig.SetProxy(FConfig.ProxyHost(), FConfig.ProxyPorta(), FConfig.ProxyUsuario(), AValue);
}

void TDOZuHTTP::SetCertificadoClienteMemoria(const QByteArray &APfx, const QString &ASenha)
{
    FCertificadoPfx = APfx;
    FSenhaCertificadoPfx = ASenha;
}

void TDOZuHTTP::SetCertificadoClienteChave(X509 *ACertificado, EVP_PKEY *AChave, bool ASomentePKCS1)
{
    if (!ACertificado || !AChave) {
        ACertificado = nullptr;
        AChave = nullptr;
    }
    FChaveSomentePKCS1 = AChave && ASomentePKCS1;
    if (ACertificado == FCertificadoCliente.get() && AChave == FChaveCliente.get())
        return;
    FCertificadoCliente.reset();
    FChaveCliente.reset();
    if (!AChave)
        return;
    X509_up_ref(ACertificado);
    FCertificadoCliente.reset(ACertificado, &X509_free);
    EVP_PKEY_up_ref(AChave);
    FChaveCliente.reset(AChave, &EVP_PKEY_free);
}

void TDOZuHTTP::SetCorpo(const QByteArray &ACorpo, const QString &AContentType)
{
    FCorpo = ACorpo;
    FContentType = AContentType;
}

const TDOZuHTTPResposta &TDOZuHTTP::HTTPMethod(const QString &AMethod, const QString &AURL)
{
    InicializarCurl();
    FResposta = TDOZuHTTPResposta();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        throw EDOZuHTTPException(QStringLiteral("Falha ao iniciar o cliente HTTP"), TDOZuHTTPErro::Outro);
    CURL *c = curl.get();

    const QByteArray url = AURL.toUtf8();
    const QByteArray metodo = AMethod.trimmed().toUpper().toLatin1();
    char erro[CURL_ERROR_SIZE] = {};
    TRecepcao recepcao{&FResposta, FConfig.TamanhoMaximoResposta(), FDestino};
    const bool seguro = QUrl(AURL).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    if (!FConexoes || !FConexoes->MesmaIdentidade(FCertificadoCliente.get())) {
        FConexoes = std::make_shared<TConexoesCurl>();
        FConexoes->Identidade = FCertificadoCliente;
    }
    if (FConexoes && FConexoes->Share)
        curl_easy_setopt(c, CURLOPT_SHARE, FConexoes->Share);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // HTTP/1.1: callers show the reason phrase ("Not Found"), which HTTP/2 does not carry.
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // What left encrypted never comes back in the clear.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, seguro ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, GravarCorpo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &recepcao);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, GravarHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &recepcao);

    if (metodo == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (metodo == "HEAD") {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else {
        if (metodo != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, metodo.constData());
        if (metodo != "DELETE" || !FCorpo.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(FCorpo.size()));
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, FCorpo.constData());
        }
    }

    // Time-outs: connecting, then the whole exchange.
    if (FConfig.ConnectionTimeout() > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(FConfig.ConnectionTimeout()));
    if (FConfig.ResponseTimeout() > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(FConfig.ResponseTimeout()));
    if (FTempoSemDados > 0) {
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(FTempoSemDados));
    }

    if (FConfig.HandleRedirects()) {
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, long(FConfig.MaxRedirects()));
    }
    if (FConfig.HandleCookies())
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");  // in memory, for this request's redirects only
    const QByteArray encoding = FConfig.AcceptEncoding().toLatin1();
    if (!encoding.isEmpty())
        curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");  // every coding curl can decode

    // TLS: 1.2 or later, the peer and its name always checked.
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caArquivo = FCAArquivo.toLocal8Bit();
    const QByteArray caPasta = FCAPasta.toLocal8Bit();
    if (!caArquivo.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, caArquivo.constData());
    if (!caPasta.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAPATH, caPasta.constData());

    const QByteArray certArquivo = FConfig.CertificadoCliente().toLocal8Bit();
    QByteArray senhaCert;
    TCredencialCliente credencial{FCertificadoCliente.get(), FChaveCliente.get(), FChaveSomentePKCS1};
    if (FChaveCliente) {
        curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &ApresentarCredencialCliente);
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &credencial);
    } else if (!FCertificadoPfx.isEmpty()) {
        curl_blob blob{const_cast<char *>(FCertificadoPfx.constData()), size_t(FCertificadoPfx.size()),
                       CURL_BLOB_COPY};
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &blob);
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "P12");
        senhaCert = FSenhaCertificadoPfx.toUtf8();
    } else if (!certArquivo.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_SSLCERT, certArquivo.constData());
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "P12");
        senhaCert = FConfig.SenhaCertificadoCliente().toUtf8();
    }
    if (!senhaCert.isNull())
        curl_easy_setopt(c, CURLOPT_KEYPASSWD, senhaCert.constData());

    const QByteArray proxyHost = FConfig.ProxyHost().toUtf8();
    const QByteArray proxyUser = FConfig.ProxyUsuario().toUtf8();
    const QByteArray proxyPass = FConfig.ProxySenha().toUtf8();
    if (FConfig.UsaProxy()) {
        curl_easy_setopt(c, CURLOPT_PROXY, proxyHost.constData());
        if (FConfig.ProxyPorta() > 0)
            curl_easy_setopt(c, CURLOPT_PROXYPORT, long(FConfig.ProxyPorta()));
        if (!proxyUser.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, proxyPass.constData());
        }
    } else {
        curl_easy_setopt(c, CURLOPT_PROXY, "");  // no proxy from the environment either
    }

    TCurlLista headers;
    QStringList linhasLog;
    auto adicionar = [&](const QString &ANome, const QString &AValor) {
        headers.Add((ANome + QStringLiteral(": ") + AValor).toUtf8());
        linhasLog << ANome + QStringLiteral(": ") + AValor;
    };
    for (const THeader &h : FConfig.CustomHeaders())
        adicionar(h.first, h.second);
    for (const THeader &h : FHeaders)
        adicionar(h.first, h.second);
    if (!FContentType.isEmpty())
        adicionar(QStringLiteral("Content-Type"), FContentType);
    headers.Add("Expect:");  // no 100-continue round trip for large bodies
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.Lista);

    Log(QStringLiteral("%1 %2").arg(QString::fromLatin1(metodo), AURL));
    for (const QString &l : linhasLog)
        Log(QStringLiteral("  > ") + l);
    if (!FCorpo.isEmpty())
        Log(QStringLiteral("  > ") + QString::fromUtf8(FCorpo.left(2048)));

    // curl asks about once a second and on every chunk: a cancelled send stops
    // there instead of running to its own time-out.
    TAcompanhamento acompanhamento{&FOnCancelar, &FOnProgresso, nullptr};
    if (FOnCancelar || FOnProgresso) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Acompanhar);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &acompanhamento);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }

    QElapsedTimer relogio;
    relogio.start();
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK && acompanhamento.Erro) {
        Log(QStringLiteral("  ! interrompido pelo aviso de progresso"));
        FResposta = TDOZuHTTPResposta();
        std::rethrow_exception(acompanhamento.Erro);
    }
    if (rc != CURLE_OK) {
        TDOZuHTTPErro tipo = ClassificarErro(rc);
        QString detalhe = QString::fromUtf8(erro).trimmed();
        if (detalhe.isEmpty())
            detalhe = QString::fromUtf8(curl_easy_strerror(rc));
        QString mensagem = TextoErro(tipo, HostDaUrl(AURL)) + QStringLiteral(": ") + MascararSegredos(detalhe);
        char *destino = nullptr;
        curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &destino);
        if (!recepcao.ErroDestino.isEmpty()) {
            tipo = TDOZuHTTPErro::Outro;
            mensagem = QStringLiteral("A resposta de %1 não pôde ser gravada: %2")
                           .arg(HostDaUrl(AURL), recepcao.ErroDestino);
        } else if (recepcao.Excedeu) {
            tipo = TDOZuHTTPErro::RespostaGrande;
            mensagem = QStringLiteral("A resposta de %1 passa do limite de %2 bytes")
                           .arg(HostDaUrl(AURL))
                           .arg(FConfig.TamanhoMaximoResposta());
        } else if (rc == CURLE_UNSUPPORTED_PROTOCOL && seguro) {
            // The first address was https, which is supported: only a redirect gets here.
            if (!destino)
                curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &destino);
            tipo = TDOZuHTTPErro::RedirecionamentoInseguro;
            mensagem = QStringLiteral("%1 redirecionou para um endereço sem criptografia (%2); recusado")
                           .arg(HostDaUrl(AURL), MascararSegredos(QString::fromUtf8(destino ? destino : "http")));
        }
        Log(QStringLiteral("  ! ") + mensagem);
        FResposta = TDOZuHTTPResposta();
        throw EDOZuHTTPException(mensagem, tipo);
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    FResposta.StatusCode = int(status);
    Log(QStringLiteral("  < %1 %2 (%3 bytes, %4 ms)")
            .arg(FResposta.StatusCode)
            .arg(FResposta.StatusText)
            .arg(FResposta.Body.size())
            .arg(relogio.elapsed()));
    return FResposta;
}

const TDOZuHTTPResposta &TDOZuHTTP::HTTPMethodVerificado(const QString &AMethod, const QString &AURL)
{
    HTTPMethod(AMethod, AURL);
    if (FResposta.StatusCode > 299) {
        QString mensagem = QStringLiteral("HTTP/1.1 %1").arg(FResposta.StatusCode);
        if (!FResposta.StatusText.isEmpty())
            mensagem += u' ' + FResposta.StatusText;
        throw EDOZuHTTPException(mensagem, TDOZuHTTPErro::Status, FResposta.StatusCode);
    }
    return FResposta;
}

QByteArray TDOZuHTTP::Descomprimir(const QByteArray &ACorpo)
{
    if (ACorpo.size() < 2)
        return ACorpo;
    const auto b0 = uchar(ACorpo[0]), b1 = uchar(ACorpo[1]);
    QByteArray saida;
    if (b0 == 0x1F && b1 == 0x8B)
        saida = Inflar(ACorpo, 16 + MAX_WBITS);
    else if (b0 == 0x78 && (b0 * 256 + b1) % 31 == 0)  // zlib header check
        saida = Inflar(ACorpo, MAX_WBITS);
    else if (ACorpo.startsWith(QByteArray("PK\x03\x04", 4)) && ACorpo.size() >= 30)
        saida = PrimeiroArquivoZip(ACorpo);
    else
        return ACorpo;
    return saida.isNull() ? ACorpo : saida;
}

void TDOZuHTTP::SetOnLog(const TLogEvent &AEvent)
{
    QMutexLocker lock(&gLogMutex);
    gOnLog = AEvent;
}

void TDOZuHTTP::Log(const QString &ALinha) const
{
    QMutexLocker lock(&gLogMutex);
    if (gOnLog)
        gOnLog(MascararSegredos(ALinha));
}

QString TDOZuHTTP::MascararSegredos(const QString &ATexto)
{
    static const QString kNomes =
        QStringLiteral("[A-Za-z0-9_\\-]*(?:token|senha|password|passwd|pass|pwd|secret|segredo|apikey|api_key|api-key|"
                       "client_secret|signature|assinatura|key|chave|csc)[A-Za-z0-9_\\-]*");
    // Header names also hide what authenticates a session.
    static const QString kNomesHeader = kNomes + QStringLiteral("|[A-Za-z0-9_\\-]*(?:auth|session|credential)[A-Za-z0-9_\\-]*");
    static const QRegularExpression kHeaderAutorizacao(
        QStringLiteral("(?im)^(\\s*(?:>\\s*)?(?:proxy-)?authorization\\s*:\\s*)(?:(basic|bearer|digest|token)\\s+)?.*$"));
    static const QRegularExpression kHeaderSegredo(
        QStringLiteral("(?im)^(\\s*(?:>\\s*)?(?!(?:proxy-)?authorization\\s*:)(?:%1|cookie|set-cookie)\\s*:\\s*).*$")
            .arg(kNomesHeader));
    // The password runs to the last "@" of the address: it may hold "/" or "@" itself.
    static const QRegularExpression kUsuarioUrl(QStringLiteral("(?i)(\\b[a-z][a-z0-9+.\\-]*://[^/\\s:@]*:)\\S*@"));
    static const QRegularExpression kQuery(QStringLiteral("(?i)([?&;]%1=)[^&#\\s\"]*").arg(kNomes));
    static const QRegularExpression kJson(QStringLiteral("(?i)(\"%1\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}\\s]+)").arg(kNomes));
    // A form body's first field, where a body starts: the text, a line, or the log's "> ".
    static const QRegularExpression kFormInicio(QStringLiteral("(?im)(^(?:\\s*>\\s*)?%1=)[^&\\s]*").arg(kNomes));
    // XML bodies: an NFC-e security code (CSC) or a password sent as an element's text,
    // CDATA included, also when the logged body was cut before the element closed.
    static const QRegularExpression kElementoXml(QStringLiteral(
        "(?i)(<((?:[A-Za-z_][\\w.\\-]*:)?(?:codigoCsc|csc|senha|password|secret|segredo|token))(?:\\s[^>]*)?>)"
        "(?:<!\\[CDATA\\[[\\s\\S]*?(?:\\]\\]>|$)|[^<])*(?:(</\\2\\s*>)|$)"));
    // ... or as the value of an attribute of a tag (still open when the log cut it).
    static const QRegularExpression kAtributoXml(
        QStringLiteral("(?i)(\\s(?:[A-Za-z_][\\w.\\-]*:)?%1\\s*=\\s*)(\"[^\"]*\"?|'[^']*'?)(?=[^<>]*(?:>|$))")
            .arg(kNomes));

    // Free text, as messages write it: "senha=...", "password: ...", also with a few words
    // between the name and its value ("Senha do certificado: ...", "PIN do token = ...").
    // Not a tag's or a prefixed name ("<senha", "n:senha"): XML has its own rules above.
    static const QString kPalavraLivre = QStringLiteral(
        "(?i)((?<![<:/\\w.\\-])(?:senha|password|passwd|pwd|pin|token|secret|segredo|api[_-]?key|client_secret)\\b"
        "(?:[ \\t]+[\\w\\-]+){0,4}?[ \\t]*[=:][ \\t]*)");
    static const QRegularExpression kPalavraAspas(kPalavraLivre + QStringLiteral("(\"[^\"]*\"|'[^']*')"));
    static const QRegularExpression kPalavra(kPalavraLivre + QStringLiteral("(?![\"'])([^\\s,;&\"<>]+)"));

    QString s = ATexto;
    s.replace(kHeaderAutorizacao, QStringLiteral("\\1\\2 ***"));
    s.replace(kHeaderSegredo, QStringLiteral("\\1***"));
    s.replace(kUsuarioUrl, QStringLiteral("\\1***@"));
    s.replace(kQuery, QStringLiteral("\\1***"));
    s.replace(kJson, QStringLiteral("\\1\"***\""));
    s.replace(kFormInicio, QStringLiteral("\\1***"));
    s.replace(kElementoXml, QStringLiteral("\\1***\\3"));
    s.replace(kAtributoXml, QStringLiteral("\\1\"***\""));
    s.replace(kPalavraAspas, QStringLiteral("\\1\"***\""));
    s.replace(kPalavra, QStringLiteral("\\1***"));
    return s;
}
