/*
 * Looks up an address by CEP in the postal service's web API. RetornaEndereco first has
 * getBearerToken trade the stored credential and contract for a token, then sends that token with
 * the address request. Both take their settings from Configuracao, which keeps one copy for the
 * whole program behind a mutex.
 */
#include "pessoas/T_CEPCorreiosApi.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <optional>

#include "TBaseDadosPadrao.h"
#include "TDOZuHTTP.h"
#include "TPZ_String.h"
#include "config/TSysCfgSegredo.h"
#include "pessoas/uT_PessoasSQL.h"

namespace {

// Guards gConfig, which is empty until the settings are first read or set.
QMutex gTravaConfig;
std::optional<TConfigCEPCorreios> gConfig;

QString Url(const TConfigCEPCorreios &c, const QString &pCaminho)
{
    QString lHost = c.Host;
    // Host may be typed with closing slashes; dropping them leaves exactly one before the path.
    while (lHost.endsWith(QLatin1Char('/')))
        lHost.chop(1);
    return lHost + QLatin1Char('/') + pCaminho;
}

TConfigCEPCorreios LerDaBase()
{
    TConfigCEPCorreios c;
    TAbsDataBase *lBase = TBaseDadosPadrao::BD();
    // Without a connected database the defaults of TConfigCEPCorreios are returned.
    if (!lBase || !lBase->Connected())
        return c;
    const auto Ler = [lBase](const char *pColuna) {
        // A column name cannot be a query parameter, so it is joined into the text; the callers
        // below pass fixed literals only.
        const Variant v = ValorDaBase(lBase, QStringLiteral("select first 1 %1 from PARAMETROS").arg(QLatin1String(pColuna)));
        return v.IsNull() ? QString() : v.AsString().trimmed();
    };
    const QString lHost = Ler("CEP_API_HOST");
    if (!lHost.isEmpty())
        c.Host = lHost;
    c.CredencialProtegida = Ler("CEP_API_CREDENCIAL");
    c.Contrato = Ler("CEP_API_CONTRATO");
    return c;
}

}  // namespace

TConfigCEPCorreios T_CEPCorreiosApi::Configuracao()
{
    // The lock is held during the database read too, so threads arriving together cause a single
    // read. The caller gets a copy and needs no lock.
    QMutexLocker lTrava(&gTravaConfig);
    if (!gConfig)
        gConfig = LerDaBase();
    return *gConfig;
}

void T_CEPCorreiosApi::SetConfiguracao(const TConfigCEPCorreios &pConfig)
{
    // Replaces whatever was kept; when called before the first use, PARAMETROS is not read at all.
    QMutexLocker lTrava(&gTravaConfig);
    gConfig = pConfig;
}

QString T_CEPCorreiosApi::getBearerToken()
{
    const TConfigCEPCorreios c = Configuracao();
    const QString lCredencial = TSysCfgSegredo::Ler(c.CredencialProtegida, QStringLiteral("CEP_API_CREDENCIAL"));
    TDOZuHTTP lHttp;
    lHttp.AddHeader(QStringLiteral("Authorization"), QStringLiteral("Basic ") + lCredencial);
    QJsonObject lCorpo;
    lCorpo.insert(QStringLiteral("numero"), c.Contrato);
    lHttp.SetCorpo(QJsonDocument(lCorpo).toJson(QJsonDocument::Compact), QStringLiteral("application/json"));
    const TDOZuHTTPResposta &r = lHttp.HTTPMethod(QStringLiteral("POST"), Url(c, QStringLiteral("token/v1/autentica/contrato")));
    // Success here is 201, since the request creates a token; the address request below expects
    // 200.
    if (r.StatusCode != 201)
        return {};
    const QJsonDocument lDoc = QJsonDocument::fromJson(r.Body);
    return lDoc.isObject() ? lDoc.object().value(QStringLiteral("token")).toString() : QString();
}

TEndereco T_CEPCorreiosApi::RetornaEndereco(const QString &pCEP)
{
    TEndereco e;
    // The CEP goes into the path: digits only, whatever the caller passed.
    const QString lCep = TPZ_String::GetNumber(pCEP);
    if (lCep.isEmpty())
        return e;
    // A new token is requested for each lookup; none is kept between calls.
    const QString lToken = getBearerToken();
    TDOZuHTTP lHttp;
    lHttp.AddHeader(QStringLiteral("Accept"), QStringLiteral("*/*"));
    lHttp.AddHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + lToken);
    const TDOZuHTTPResposta &r = lHttp.HTTPMethod(QStringLiteral("GET"), Url(Configuracao(), QStringLiteral("cep/v2/enderecos/") + lCep));
    if (r.StatusCode != 200)
        return e;
    const QJsonObject o = QJsonDocument::fromJson(r.Body).object();
    // A missing key, or a body that is not a JSON object, gives an empty string and not an error.
    const auto T = [&o](const char *c) { return o.value(QLatin1String(c)).toString(); };
    e.Tipo = T("tipoLogradouro").toUpper();
    e.Endereco = T("nomeLogradouro").toUpper();
    e.Bairro = T("bairro").toUpper();
    // Only the city loses its accents: "São Paulo" becomes "SAO PAULO", while street and district
    // keep theirs.
    e.Cidade = TPZ_String::SemAcento(T("localidade")).toUpper();
    e.UF = T("uf").toUpper();
    return e;
}
