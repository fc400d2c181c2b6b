#include "uTOtr_ApiUtilZelnar.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <QUrl>

#include "TDadosGerais.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

std::function<QDateTime()> &Relogio()
{
    static std::function<QDateTime()> l;
    return l;
}

QDateTime Agora()
{
    return Relogio() ? Relogio()() : QDateTime::currentDateTime();
}

bool NaThreadPrincipal()
{
    QCoreApplication *a = QCoreApplication::instance();
    return a && QThread::currentThread() == a->thread();
}

QString SemBarraFinal(QString s)
{
    s = s.trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

} // namespace

TOtr_ApiUtilZelnar::TOtr_ApiUtilZelnar(TComponent *AOwner) : TComponent(AOwner)
{
    FClient.Config().SetHandleCookies(true);
    FClient.Config().SetProxy(QString(), 0);
    FClient.Config().SetResponseTimeout(10000);
    FClient.Config().SetConnectionTimeout(60000);
    FUrl = UrlBase();
}

QString TOtr_ApiUtilZelnar::UrlBase()
{
    const bool lTeste = DadosGerais && DadosGerais->HomologacaoAPIUtil();
    return SemBarraFinal(GetConfiguracaoOculta(lTeste ? "API_UTIL_URL_HOMOLOGACAO" : "API_UTIL_URL"));
}

void TOtr_ApiUtilZelnar::SetRelogio(const std::function<QDateTime()> &pRelogio)
{
    Relogio() = pRelogio;
}

QString TOtr_ApiUtilZelnar::NomeController(TApiUtilControllers pController)
{
    static const char *const kNomes[] = {"ANALYTICS", "BASELEGAL",  "FATURA",     "RELDINAMICO",
                                         "MODULOPERFIL", "ASSINATURAAC", "NOTIFICACAO", "ZELNAR",
                                         "REPLICACAO", "CONTINGENCIA", "CALENDARIO"};
    return QString::fromLatin1(kNomes[int(pController)]);
}

bool TOtr_ApiUtilZelnar::ConexaoDisponivel()
{
    // Background threads skip the look: their own calls report the failure.
    if (!NaThreadPrincipal() || GetGInternetStatus())
        return true;
    FResponseCode = 0;
    FResponse.clear();
    FErro = QStringLiteral("Não foi possível se conectar com a API UTIL. Sem conexão com a internet!");
    return false;
}

bool TOtr_ApiUtilZelnar::Enviar(const QString &pMetodo, const QString &pUrl, const QByteArray *pCorpo)
{
    FErro.clear();
    if (FUrl.isEmpty()) {
        FResponseCode = 0;
        FResponse.clear();
        FErro = QStringLiteral("Endereço da API Util não configurado.");
        return false;
    }
    FClient.SetCorpo(pCorpo ? *pCorpo : QByteArray(), QStringLiteral("application/json"));
    try {
        const TDOZuHTTPResposta &r = FClient.HTTPMethod(pMetodo, pUrl);
        FResponseCode = r.StatusCode;
        FResponse = QString::fromUtf8(r.Body);
        if (r.ContentType().contains(QStringLiteral("1252"), Qt::CaseInsensitive)
            || r.ContentType().contains(QStringLiteral("8859-1"), Qt::CaseInsensitive))
            FResponse = FromWindows1252(r.Body);
        FErro.clear();
        return true;
    } catch (const EDOZuHTTPException &E) {
        FResponseCode = 0;
        FResponse.clear();
        FErro = E.Message();
        return false;
    }
}

void TOtr_ApiUtilZelnar::TratarErro()
{
    QJsonParseError lErro{};
    const QJsonDocument d = QJsonDocument::fromJson(FResponse.toUtf8(), &lErro);
    if (lErro.error != QJsonParseError::NoError) {
        FErro = FResponse;
        return;
    }
    const QJsonObject o = d.object();
    auto lTexto = [](const QJsonValue &v) {
        return v.isString() ? v.toString() : QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    };
    if (o.contains(QStringLiteral("erro")))
        FErro = lTexto(o.value(QStringLiteral("erro")));
    else if (o.contains(QStringLiteral("error")))
        FErro = lTexto(o.value(QStringLiteral("error")));
    else
        FErro = QStringLiteral("Ocorreu um erro não identificado ao consultar API Util Zelnar!");
}

bool TOtr_ApiUtilZelnar::login(const QString &pControllername, const QString &pPassword, QJsonDocument &pResultado)
{
    pResultado = QJsonDocument();
    if (!ConexaoDisponivel())
        return false;
    FClient.ClearHeaders();
    const QByteArray lCorpo = ToWindows1252(QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("username"), pControllername}, {QStringLiteral("password"), pPassword}})
            .toJson(QJsonDocument::Compact)));
    if (!Enviar(QStringLiteral("POST"), FUrl + QStringLiteral("/v2/sys/login"), &lCorpo))
        return false;
    if (FResponseCode == 200) {
        pResultado = QJsonDocument::fromJson(FResponse.toUtf8());
        return true;
    }
    TratarErro();
    return false;
}

QString TOtr_ApiUtilZelnar::GetBearer(TApiUtilControllers pController)
{
    const auto lIt = FBearer.constFind(int(pController));
    if (lIt != FBearer.constEnd() && Agora() <= lIt->Expire)
        return lIt->Bearer;
    const QString lCredencial = GetConfiguracaoOculta(QStringLiteral("API_UTIL_%1").arg(NomeController(pController)).toLatin1().constData());
    const int lSeparador = lCredencial.indexOf(QLatin1Char(':'));
    if (lSeparador <= 0) {
        FErro = QStringLiteral("Credencial da API Util não configurada para %1.").arg(NomeController(pController));
        throw TExceptionErroInterno(FErro);
    }
    const QString lSenha = TPZ_Criptografia::DescriptografarAES256Silencioso(lCredencial.mid(lSeparador + 1),
                                                                            GetChaveOcultaCredenciais());
    QJsonDocument lResposta;
    if (!login(lCredencial.left(lSeparador), lSenha, lResposta))
        throw TExceptionErroInterno(FErro);
    TRecBearer r;
    r.Expire = Agora().addSecs(55 * 60);
    r.Bearer = lResposta.object().value(QStringLiteral("access_token")).toString();
    if (r.Bearer.isEmpty()) {
        FErro = QStringLiteral("A API Util não devolveu o token de acesso.");
        throw TExceptionErroInterno(FErro);
    }
    FBearer.insert(int(pController), r);
    return r.Bearer;
}

bool TOtr_ApiUtilZelnar::Requisitar(TApiUtilControllers pController, const QString &pMetodo, const QString &pVersao,
                                    const QString &pCaminho, const TValores &pValores, const QByteArray *pCorpo,
                                    QJsonDocument *pResultado)
{
    if (pResultado)
        *pResultado = QJsonDocument();
    if (!ConexaoDisponivel())
        return false;
    QString lToken;
    try {
        lToken = GetBearer(pController);
    } catch (const std::exception &) {
        return false;
    }
    FClient.ClearHeaders();
    FClient.AddHeader(QStringLiteral("Authorization"), QStringLiteral("bearer ") + lToken);
    QString lCaminho = pCaminho;
    for (const auto &v : pValores)
        lCaminho.replace(QLatin1Char('{') + v.first + QLatin1Char('}'),
                         QString::fromLatin1(QUrl::toPercentEncoding(v.second)), Qt::CaseInsensitive);
    if (!Enviar(pMetodo, FUrl + QLatin1Char('/') + pVersao + QLatin1Char('/') + lCaminho, pCorpo))
        return false;
    if (FResponseCode != 200) {
        TratarErro();
        return false;
    }
    if (pResultado) {
        QJsonParseError lErro{};
        *pResultado = QJsonDocument::fromJson(FResponse.toUtf8(), &lErro);
        if (lErro.error != QJsonParseError::NoError)
            throw TExceptionErroInterno(QStringLiteral("Resposta inválida da API Util: ") + lErro.errorString());
    }
    return true;
}

bool TOtr_ApiUtilZelnar::ConsultaFeriados(TApiUtilControllers pController, int pAno, const QString &pEstado,
                                          const QString &pCidade, QJsonDocument &pResultado)
{
    return Requisitar(pController, QStringLiteral("GET"), QStringLiteral("v1"),
                      QStringLiteral("calendario/feriados?ano={ano}&estado={estado}&cidade={cidade}"),
                      {{QStringLiteral("ano"), QString::number(pAno)},
                       {QStringLiteral("estado"), pEstado},
                       {QStringLiteral("cidade"), pCidade}},
                      nullptr, &pResultado);
}

bool TOtr_ApiUtilZelnar::ContingenciaFiscal(TApiUtilControllers pController, const QString &pUF,
                                            QJsonDocument &pResultado)
{
    return Requisitar(pController, QStringLiteral("GET"), QStringLiteral("v1"),
                      QStringLiteral("contingencia/contingenciafiscal?UF={uf}"), {{QStringLiteral("uf"), pUF}}, nullptr,
                      &pResultado);
}

bool TOtr_ApiUtilZelnar::moduloPorPerfil(TApiUtilControllers pController, QJsonDocument &pResultado)
{
    return Requisitar(pController, QStringLiteral("GET"), QStringLiteral("v2"),
                      QStringLiteral("modulos/modulosporperfil"), {}, nullptr, &pResultado);
}

bool TOtr_ApiUtilZelnar::NotificacaoCliente(TApiUtilControllers pController, int pIdCliente, int pIdSistema,
                                            const QDateTime &pDataHora, QJsonDocument &pJsonDocument)
{
    return Requisitar(
        pController, QStringLiteral("GET"), QStringLiteral("v3"),
        QStringLiteral("notificacao/notificacao?empresa_id={id_empresa}&sistema_id={id_sistema}&data_hora={hora_data}"),
        {{QStringLiteral("id_empresa"), QString::number(pIdCliente)},
         {QStringLiteral("id_sistema"), QString::number(pIdSistema)},
         {QStringLiteral("hora_data"), pDataHora.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"))}},
        nullptr, &pJsonDocument);
}

bool TOtr_ApiUtilZelnar::ConsultaOperacao(TApiUtilControllers pController, const QString &pProtocolo,
                                          const QString &pToken, const QString &pTipos, QJsonDocument &pJsonDocument)
{
    QString lCaminho = QStringLiteral("replicacao/consultaoperacao");
    TValores lValores;
    const QList<QPair<QString, QString>> lPartes{
        {QStringLiteral("protocolo"), pProtocolo}, {QStringLiteral("token"), pToken}, {QStringLiteral("tipo"), pTipos}};
    for (const auto &p : lPartes) {
        if (p.second.trimmed().isEmpty())
            continue;
        lCaminho += (lValores.isEmpty() ? QLatin1Char('?') : QLatin1Char('&')) + p.first + QStringLiteral("={")
                    + p.first + QLatin1Char('}');
        lValores << p;
    }
    return Requisitar(pController, QStringLiteral("GET"), QStringLiteral("v1"), lCaminho, lValores, nullptr,
                      &pJsonDocument);
}

bool TOtr_ApiUtilZelnar::ConsultaReformaTributaria(TApiUtilControllers pController, const QString &pVersao,
                                                   const QString &pTabela, const QString &pUpdateAt,
                                                   QJsonDocument &pJsonDocument)
{
    // Large answers: the tax-reform downloads wait longer, and the instance keeps it.
    FClient.Config().SetConnectionTimeout(60000);
    FClient.Config().SetResponseTimeout(120000);
    return Requisitar(pController, QStringLiteral("GET"), pVersao,
                      QStringLiteral("reformatributaria/") + pTabela + QStringLiteral("?update_at={update_at}"),
                      {{QStringLiteral("update_at"), pUpdateAt}}, nullptr, &pJsonDocument);
}

bool TOtr_ApiUtilZelnar::ConsultacClassTrib(TApiUtilControllers pController, const QString &pUpdateAt,
                                            QJsonDocument &pJsonDocument)
{
    return ConsultaReformaTributaria(pController, QStringLiteral("v2"), QStringLiteral("cclasstrib"), pUpdateAt,
                                     pJsonDocument);
}

bool TOtr_ApiUtilZelnar::ConsultaAliquota(TApiUtilControllers pController, const QString &pUpdateAt,
                                          QJsonDocument &pJsonDocument)
{
    return ConsultaReformaTributaria(pController, QStringLiteral("v1"), QStringLiteral("aliquota"), pUpdateAt,
                                     pJsonDocument);
}

bool TOtr_ApiUtilZelnar::ConsultaIBSMunicipal(TApiUtilControllers pController, const QString &pUpdateAt,
                                              QJsonDocument &pJsonDocument)
{
    return ConsultaReformaTributaria(pController, QStringLiteral("v1"), QStringLiteral("ibsmunicipal"), pUpdateAt,
                                     pJsonDocument);
}

bool TOtr_ApiUtilZelnar::ConsultaListaServicoNacional(TApiUtilControllers pController, const QString &pUpdateAt,
                                                      QJsonDocument &pJsonDocument)
{
    return ConsultaReformaTributaria(pController, QStringLiteral("v1"), QStringLiteral("listaserviconacional"),
                                     pUpdateAt, pJsonDocument);
}

bool TOtr_ApiUtilZelnar::logBaseLegal(TApiUtilControllers pController, const QJsonDocument &pDados)
{
    const QByteArray lCorpo = ToWindows1252(QString::fromUtf8(pDados.toJson(QJsonDocument::Compact)));
    return Requisitar(pController, QStringLiteral("POST"), QStringLiteral("v2"), QStringLiteral("baselegal/logbaselegal"),
                      {}, &lCorpo, nullptr);
}

bool TOtr_ApiUtilZelnar::ValidaUsuario(TApiUtilControllers pController, const QString &pUsuario,
                                       const QString &pSenha)
{
    return Requisitar(pController, QStringLiteral("GET"), QStringLiteral("v1"),
                      QStringLiteral("zelnar/validausuario?user={user}&password={password}"),
                      {{QStringLiteral("user"), pUsuario}, {QStringLiteral("password"), pSenha}}, nullptr, nullptr);
}

bool TOtr_ApiUtilZelnar::ConsultaToken(TApiUtilControllers pController, const QString &pCaminho, QString &pClientId,
                                       QString &pClientSecret)
{
    pClientId.clear();
    pClientSecret.clear();
    QJsonDocument d;
    if (!Requisitar(pController, QStringLiteral("GET"), QStringLiteral("v1"), pCaminho, {}, nullptr, &d))
        return false;
    const QString lChave = GetConfiguracaoOculta("API_UTIL_CHAVE_TOKENS");
    const auto lValor = [&](const char *pNome) {
        const QString v = d.object().value(QLatin1String(pNome)).toString();
        return lChave.isEmpty() ? v : TPZ_Criptografia::DescriptografarAES256Silencioso(v, lChave);
    };
    pClientId = lValor("client_id");
    pClientSecret = lValor("client_secret");
    if (pClientId.isEmpty()) {
        FErro = QStringLiteral("A API Util não devolveu as credenciais do cliente OAuth.");
        return false;
    }
    return true;
}

bool TOtr_ApiUtilZelnar::ConsultaTokenGoogle(TApiUtilControllers pController, QString &pClientId,
                                             QString &pClientSecret)
{
    return ConsultaToken(pController, QStringLiteral("tokens/googletoken"), pClientId, pClientSecret);
}

bool TOtr_ApiUtilZelnar::ConsultaTokenMicrosoft(TApiUtilControllers pController, QString &pClientId,
                                                QString &pClientSecret)
{
    return ConsultaToken(pController, QStringLiteral("tokens/microsofttoken"), pClientId, pClientSecret);
}
