#include "TDOZuConsultaCNPJ.h"
#include "TPZ_EntidadesHTML.h"
#include "TDOZuValidadorUtil.h"
#include "TPZ_String.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringDecoder>

#include "FormatSettings.h"
#include "SysUtils.h"
#include "TDOZuValidador.h"
#include "Windows1252.h"

namespace {

// Absent or null members read as empty text, 0, false or an empty object.
QJsonObject Obj(const QJsonObject &AObj, const char *ANome)
{
    return AObj.value(QLatin1String(ANome)).toObject();
}

QString Str(const QJsonValue &AValor)
{
    switch (AValor.type()) {
    case QJsonValue::String:
        return AValor.toString();
    case QJsonValue::Double: {
        const double d = AValor.toDouble();
        if (d == double(DOZuValidadorUtil::Int64DeNumero(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QJsonValue::Bool:
        return AValor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

QString Str(const QJsonObject &AObj, const char *ANome)
{
    return Str(AObj.value(QLatin1String(ANome)));
}

double Num(const QJsonObject &AObj, const char *ANome)
{
    const QJsonValue v = AObj.value(QLatin1String(ANome));
    if (v.isDouble())
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0;
}

qint64 Int(const QJsonObject &AObj, const char *ANome)
{
    const QJsonValue v = AObj.value(QLatin1String(ANome));
    if (v.isDouble())
        return DOZuValidadorUtil::Int64DeNumero(v.toDouble());
    return v.toString().trimmed().toLongLong();
}

bool Bool(const QJsonObject &AObj, const char *ANome)
{
    const QJsonValue v = AObj.value(QLatin1String(ANome));
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    return v.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString Juntar(const QString &A, const QString &B)
{
    return A + u' ' + B;
}

QString OitoDigitos(qint64 AValor)
{
    return QStringLiteral("%1").arg(AValor, 8, 10, QLatin1Char('0'));
}

// Any '.', '-' or '/' counts as the date separator; empty, "0" or no date gives 0.
TDateTime LerData(const QString &ATexto, const TFormatSettings &AFormato)
{
    QString t = ATexto.trimmed();
    if (t.isEmpty() || t == QLatin1String("0"))
        return 0;
    for (QChar &c : t)
        if (c == u'.' || c == u'-' || c == u'/')
            c = AFormato.DateSeparator;
    TDateTime d = 0;
    return TryStrToDate(t, d, AFormato) ? d : 0;
}

TDateTime DataYMD(const QJsonObject &AObj, const char *ANome)
{
    TFormatSettings f = TFormatSettings::PtBR();
    f.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    f.DateSeparator = u'/';
    return LerData(Str(AObj, ANome), f);
}

TDateTime DataLocal(const QJsonObject &AObj, const char *ANome)
{
    return LerData(Str(AObj, ANome), FormatSettings());
}

// UTF-8, or the system code page when the bytes are not UTF-8.
QString Decodificar(const QByteArray &ACorpo)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(ACorpo);
    if (!utf8.hasError())
        return s;
    return FromWindows1252(ACorpo);
}

QJsonDocument LerJSON(const QString &ATexto)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(ATexto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError)
        throw EDOZuConsultaCNPJWSException(QStringLiteral("Resposta do serviço não é um JSON válido: %1 (posição %2)")
                                               .arg(erro.errorString())
                                               .arg(erro.offset));
    return doc;
}

QJsonArray LerComoArray(const QByteArray &ACorpo)
{
    return LerJSON(u'[' + Decodificar(ACorpo) + u']').array();
}

QString Codigo(int AStatus)
{
    return QString::number(AStatus);
}

} // namespace

// ---------------------------------------------------------------------------

TDOZuConsultaCNPJWS::TDOZuConsultaCNPJWS(const QString &ACNPJ, const QString &AUsuario, const QString &ASenha,
                                         int ADefasagemMaxima)
    : FCNPJ(ACNPJ), FUsuario(AUsuario), FSenha(ASenha),
      FResposta(std::make_unique<TDOZuConsultaCNPJWSResposta>()), FDefasagemMaxima(ADefasagemMaxima)
{
}

TDOZuConsultaCNPJWS::~TDOZuConsultaCNPJWS() = default;

bool TDOZuConsultaCNPJWS::Executar()
{
    const QString erro = ValidarCNPJ(FCNPJ);
    if (!erro.isEmpty())
        throw EDOZuConsultaCNPJWSException(erro);
    return false;
}

QString TDOZuConsultaCNPJWS::CNPJNaURL() const
{
    QString s;
    for (QChar c : FCNPJ)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            s += c;
    return s;
}

TDOZuConsultaCNPJWS &TDOZuConsultaCNPJWS::AddHeaderParam(const QString &AParamName, const QString &AParamValue)
{
    FHeaderParamsList.append({AParamName, AParamValue});
    return *this;
}

int TDOZuConsultaCNPJWS::SendHttp(const QString &AMethod, const QString &AURL, QByteArray &LRetorno)
{
    TDOZuHTTP http = FModeloHTTP;  // a client of its own for this request
    http.SetProxyHost(FProxyHost);
    http.SetProxyPort(FProxyPort);
    http.SetProxyUser(FProxyUser);
    http.SetProxyPass(FProxyPass);
    http.ClearHeaders();
    http.AddHeader(QStringLiteral("Accept"), QStringLiteral("application/json"));
    for (const THeaderParam &h : FHeaderParamsList)
        http.AddHeader(h.first, h.second);

    TDOZuHTTPResposta resposta;
    try {
        resposta = http.HTTPMethod(AMethod, AURL);
    } catch (const EDOZuHTTPException &e) {
        // Transport failures reach the caller as this look-up's own error.
        throw EDOZuConsultaCNPJWSException(e.Message());
    }
    LRetorno = resposta.Body;

    FResultString = DecodificarEntidadesHTML(resposta.StatusText);
    if (resposta.StatusCode > 299)
        FResultString += u' ';  // the transport has no further error to add after an answer
    FResposta->ResultString = Decodificar(LRetorno);
    FResposta->ResultCode = resposta.StatusCode;
    return resposta.StatusCode;
}

// ReceitaWS -----------------------------------------------------------------

bool TDOZuConsultaCNPJWSReceitaWS::Executar()
{
    TDOZuConsultaCNPJWS::Executar();
    QString url = FURLs.ReceitaWS + QStringLiteral("/v1/cnpj/") + CNPJNaURL();
    ClearHeaderParams();
    if (!FUsuario.isEmpty()) {
        url += QStringLiteral("/days/") + QString::number(FDefasagemMaxima);
        AddHeaderParam(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + FUsuario);
    }
    QByteArray corpo;
    const int status = SendHttp(QStringLiteral("GET"), url, corpo);
    const QJsonArray elementos = LerComoArray(corpo);
    TDOZuConsultaCNPJWSResposta &r = *FResposta;
    for (const QJsonValue &valor : elementos) {
        const QJsonObject e = valor.toObject();
        const QString situacao = Str(e, "status");
        if (situacao != QLatin1String("OK")) {
            const QString mensagem = Str(e, "message").trimmed();
            if (!mensagem.isEmpty())
                throw EDOZuConsultaCNPJWSException(QStringLiteral("Erro:") + Codigo(status) + QStringLiteral(" - ") + mensagem);
            throw EDOZuConsultaCNPJWSException(QStringLiteral("Erro:") + Codigo(status) + QStringLiteral(" - Status [")
                                               + situacao + u']');
        }
        r.RazaoSocial = Str(e, "nome");
        r.CNPJ = Str(e, "cnpj");
        r.Fantasia = Str(e, "fantasia");
        r.Abertura = DataLocal(e, "abertura");
        r.Porte = Str(e, "porte");
        r.NaturezaJuridica = Str(e, "natureza_juridica");
        const QJsonArray principal = e.value(QLatin1String("atividade_principal")).toArray();
        if (!principal.isEmpty()) {
            const QJsonObject a = principal.first().toObject();
            r.CNAE1 = Juntar(Str(a, "code"), Str(a, "text"));
        }
        r.CNAE2.Clear();
        for (const QJsonValue &s : e.value(QLatin1String("atividades_secundarias")).toArray())
            r.CNAE2.Add(Juntar(Str(s.toObject(), "code"), Str(s.toObject(), "text")));
        r.EmpresaTipo = Str(e, "tipo");
        r.Endereco = Str(e, "logradouro");
        r.Numero = Str(e, "numero");
        r.Complemento = Str(e, "complemento");
        r.CEP = TPZ_String::GetNumber(Str(e, "cep"));
        r.Bairro = Str(e, "bairro");
        r.Cidade = Str(e, "municipio");
        r.UF = Str(e, "uf");
        r.Situacao = Str(e, "situacao");
        r.DataSituacao = DataLocal(e, "data_situacao");
        r.SituacaoEspecial = Str(e, "situacao_especial");
        r.DataSituacaoEspecial = DataLocal(e, "data_situacao_especial");
        r.EndEletronico = Str(e, "email");
        r.Telefone = Str(e, "telefone");
        r.EFR = Str(e, "efr");
        r.MotivoSituacaoCad = Str(e, "motivo_situacao");
        r.CapitalSocial = Num(e, "capital_social");
        const QJsonObject simples = Obj(e, "simples");
        r.Simples = Bool(simples, "optante");
        r.DataOpcaoSimples = DataLocal(simples, "data_opcao");
        r.DataExclusaoSimples = DataLocal(simples, "data_exclusao");
        const QJsonObject simei = Obj(e, "simei");
        r.Mei = Bool(simei, "optante");
        r.DataOpcaoMei = DataLocal(simei, "data_opcao");
        r.DataExclusaoMei = DataLocal(simei, "data_exclusao");
        const QJsonArray qsa = e.value(QLatin1String("qsa")).toArray();
        r.QSA.resize(qsa.size());
        for (int i = 0; i < qsa.size(); ++i) {
            const QJsonObject s = qsa[i].toObject();
            r.QSA[i] = TQSA{{}, Str(s, "nome"), Str(s, "qual"), {}, {}, {}};
        }
    }
    if (status > 299)
        throw EDOZuConsultaCNPJWSException(QStringLiteral("Erro:") + Codigo(status) + QStringLiteral(" - ") + ResultString());
    return !elementos.isEmpty();
}

// BrasilAPI and Minha Receita -----------------------------------------------

bool TDOZuConsultaCNPJWSBrasilAPI::Executar()
{
    TDOZuConsultaCNPJWS::Executar();
    return ExecutarEm(FURLs.BrasilAPI + QStringLiteral("/api/cnpj/v1/") + CNPJNaURL());
}

bool TDOZuConsultaCNPJWSMinhaReceita::Executar()
{
    TDOZuConsultaCNPJWS::Executar();
    return ExecutarEm(FURLs.MinhaReceita + u'/' + CNPJNaURL());
}

bool TDOZuConsultaCNPJWSBrasilAPI::ExecutarEm(const QString &AURL)
{
    QByteArray corpo;
    const int status = SendHttp(QStringLiteral("GET"), AURL, corpo);
    const QJsonArray elementos = LerComoArray(corpo);
    TDOZuConsultaCNPJWSResposta &r = *FResposta;
    bool resultado = false;
    for (const QJsonValue &valor : elementos) {
        const QJsonObject e = valor.toObject();
        if (status != 200) {
            const QString mensagem = Str(e, "message").trimmed();
            if (!mensagem.isEmpty())
                throw EDOZuConsultaCNPJWSException(QStringLiteral("Erro:") + Codigo(status) + QStringLiteral(" - ") + mensagem);
            continue;
        }
        r.RazaoSocial = Str(e, "razao_social");
        r.CNPJ = Str(e, "cnpj");
        r.Fantasia = Str(e, "nome_fantasia");
        r.Abertura = DataYMD(e, "data_inicio_atividade");
        r.Porte = Str(e, "porte");
        r.NaturezaJuridica = QString::number(Int(e, "codigo_natureza_juridica"));
        r.CNAE1 = Juntar(QString::number(Int(e, "cnae_fiscal")), Str(e, "cnae_fiscal_descricao"));
        r.CNAE2.Clear();
        for (const QJsonValue &s : e.value(QLatin1String("cnaes_secundarios")).toArray())
            r.CNAE2.Add(Juntar(QString::number(Int(s.toObject(), "codigo")), Str(s.toObject(), "descricao")));
        r.EmpresaTipo = Str(e, "descricao_identificador_matriz_filial");
        r.Endereco = Juntar(Str(e, "descricao_tipo_de_logradouro"), Str(e, "logradouro")).trimmed();
        r.Numero = Str(e, "numero");
        r.Complemento = Str(e, "complemento");
        r.CEP = OitoDigitos(Int(e, "cep"));
        r.Bairro = Str(e, "bairro");
        r.Cidade = Str(e, "municipio");
        r.UF = Str(e, "uf");
        r.CodigoIBGE = QString::number(Int(e, "codigo_municipio_ibge"));
        r.Situacao = Str(e, "descricao_situacao_cadastral");
        r.DataSituacao = DataYMD(e, "data_situacao_cadastral");
        r.SituacaoEspecial = Str(e, "situacao_especial");
        r.DataSituacaoEspecial = DataYMD(e, "data_situacao_especial");
        r.EndEletronico = Str(e, "email");
        r.Telefone = Str(e, "ddd_telefone_1");
        r.EFR.clear();
        r.MotivoSituacaoCad = Str(e, "descricao_motivo_situacao_cadastral");
        r.CapitalSocial = Num(e, "capital_social");
        r.Simples = Bool(e, "opcao_pelo_simples");
        r.DataOpcaoSimples = DataYMD(e, "data_opcao_pelo_simples");
        r.DataExclusaoSimples = DataYMD(e, "data_exclusao_do_simples");
        r.Mei = Bool(e, "opcao_pelo_mei");
        r.DataOpcaoMei = DataYMD(e, "data_opcao_pelo_mei");
        r.DataExclusaoMei = DataYMD(e, "data_exclusao_do_mei");
        const QJsonArray qsa = e.value(QLatin1String("qsa")).toArray();
        r.QSA.resize(qsa.size());
        for (int i = 0; i < qsa.size(); ++i) {
            const QJsonObject s = qsa[i].toObject();
            r.QSA[i] = TQSA{Str(s, "identificador_de_socio"), Str(s, "nome_socio"), Str(s, "qualificacao_socio"),
                            Str(s, "codigo_qualificacao_representante_legal"), Str(s, "nome_representante_legal"),
                            Str(s, "qualificacao_representante_legal")};
        }
        resultado = true;
    }
    if (status > 299)
        throw EDOZuConsultaCNPJWSException(QStringLiteral("Erro:") + Codigo(status) + QStringLiteral(" - ") + ResultString());
    return resultado;
}

// CNPJ.ws -------------------------------------------------------------------

bool TDOZuConsultaCNPJWSCNPJWS::Executar()
{
    TDOZuConsultaCNPJWS::Executar();
    ClearHeaderParams();
    QString url;
    if (!FUsuario.isEmpty()) {
        url = FURLs.CNPJWSComercial;
        AddHeaderParam(QStringLiteral("x_api_token"), FUsuario);
    } else {
        url = FURLs.CNPJWSPublica;
    }
    url += QStringLiteral("/cnpj/") + CNPJNaURL();
    QByteArray corpo;
    const int status = SendHttp(QStringLiteral("GET"), url, corpo);
    const QJsonObject o = LerJSON(Decodificar(corpo)).object();

    const QString situacao = Str(o, "status");
    if (!situacao.isEmpty() || status >= 299) {
        if (!Str(o, "titulo").trimmed().isEmpty() || status > 299)
            throw EDOZuConsultaCNPJWSException(QStringLiteral("Erro: ") + situacao + QStringLiteral(" - ")
                                               + Str(o, "detalhes") + QStringLiteral("Código:") + Codigo(status)
                                               + QStringLiteral(" - ") + ResultString());
        return false;
    }

    TDOZuConsultaCNPJWSResposta &r = *FResposta;
    const QJsonObject est = Obj(o, "estabelecimento");
    r.RazaoSocial = Str(o, "razao_social");
    r.CNPJ = Str(est, "cnpj");
    r.Fantasia = Str(est, "nome_fantasia");
    r.Abertura = DataYMD(est, "data_inicio_atividade");
    r.Porte = Str(Obj(o, "porte"), "descricao");
    r.NaturezaJuridica = Str(Obj(o, "natureza_juridica"), "descricao");
    const QJsonObject principal = Obj(est, "atividade_principal");
    r.CNAE1 = Juntar(Str(principal, "id"), Str(principal, "descricao"));
    r.CNAE2.Clear();
    for (const QJsonValue &s : est.value(QLatin1String("atividades_secundarias")).toArray())
        r.CNAE2.Add(Juntar(Str(s.toObject(), "id"), Str(s.toObject(), "descricao")));
    r.EmpresaTipo = Str(est, "tipo");
    r.Endereco = Str(est, "logradouro");
    const QString tipoLogradouro = Str(est, "tipo_logradouro").trimmed();
    if (!tipoLogradouro.isEmpty() && !r.Endereco.toUpper().startsWith(tipoLogradouro.toUpper()))
        r.Endereco = tipoLogradouro + u' ' + r.Endereco;
    r.Numero = Str(est, "numero");
    r.Complemento = Str(est, "complemento");
    r.CEP = TPZ_String::GetNumber(Str(est, "cep"));
    r.Bairro = Str(est, "bairro");
    r.Cidade = Str(Obj(est, "cidade"), "nome");
    const QString uf = Str(Obj(est, "estado"), "sigla");
    r.UF = uf;
    r.CodigoIBGE = Str(Obj(est, "cidade"), "ibge_id");
    r.Situacao = Str(est, "situacao_cadastral");
    r.DataSituacao = DataYMD(est, "data_situacao_cadastral");
    r.SituacaoEspecial = Str(est, "situacao_especial");
    r.DataSituacaoEspecial = DataYMD(est, "data_situacao_especial");
    r.EndEletronico = Str(est, "email");
    r.Telefone = Str(est, "ddd1") + Str(est, "telefone1");
    r.EFR.clear();
    const QJsonValue motivo = o.value(QLatin1String("motivo_situacao_cadastral"));
    if (motivo.isObject())
        r.MotivoSituacaoCad = Juntar(Str(motivo.toObject(), "id"), Str(motivo.toObject(), "descricao"));
    double capital = 0;
    r.CapitalSocial = TryStrToFloat(Str(o, "capital_social").replace(u'.', u','), capital) ? capital : 0;
    const QJsonObject simples = Obj(o, "simples");
    r.Simples = Str(simples, "simples") == QLatin1String("Sim");
    r.DataOpcaoSimples = DataYMD(simples, "data_opcao_simples");
    r.DataExclusaoSimples = DataYMD(simples, "data_exclusao_simples");
    r.Mei = Str(simples, "mei") == QLatin1String("Sim");
    r.DataOpcaoMei = DataYMD(simples, "data_opcao_mei");
    r.DataExclusaoMei = DataYMD(simples, "data_exclusao_mei");
    for (const QJsonValue &v : est.value(QLatin1String("inscricoes_estaduais")).toArray()) {
        const QJsonObject ie = v.toObject();
        if (Bool(ie, "ativo") && Str(Obj(ie, "estado"), "sigla") == uf)
            r.InscricaoEstadual = Str(ie, "inscricao_estadual");
    }
    const QJsonArray socios = o.value(QLatin1String("socios")).toArray();
    r.QSA.resize(socios.size());
    for (int i = 0; i < socios.size(); ++i) {
        const QJsonObject s = socios[i].toObject();
        const QJsonObject qual = Obj(s, "qualificacao_socio");
        const QJsonObject rep = Obj(s, "qualificacao_representante");
        r.QSA[i] = TQSA{Str(qual, "id"), Str(s, "nome"), Str(qual, "descricao"), Str(rep, "id"),
                        Str(s, "nome_representante"), Str(rep, "descricao")};
    }
    return true;
}

// The component --------------------------------------------------------------

TDOZuConsultaCNPJ::TDOZuConsultaCNPJ()
{
    Config().SetAcceptEncoding(QStringLiteral("gzip, deflate"));  // some services compress whatever we ask
}

bool TDOZuConsultaCNPJ::Consulta(const QString &ACNPJ, const QString &ACaptcha, bool ARemoverEspacosDuplos)
{
    Q_UNUSED(ACaptcha);
    Q_UNUSED(ARemoverEspacosDuplos);
    const QString erro = ValidarCNPJ(ACNPJ);
    if (!erro.isEmpty())
        throw EDOZuConsultaCNPJException(erro);
    if (FProvedor == cwsNenhum)
        return false;

    std::unique_ptr<TDOZuConsultaCNPJWS> provedor;
    switch (FProvedor) {
    case cwsReceitaWS:
        provedor = std::make_unique<TDOZuConsultaCNPJWSReceitaWS>(ACNPJ, FUsuario, FSenha, FDefasagemMaximo);
        break;
    case cwsCNPJWS:
        provedor = std::make_unique<TDOZuConsultaCNPJWSCNPJWS>(ACNPJ, FUsuario, FSenha, 0);
        break;
    case cwsBrasilAPI:
        provedor = std::make_unique<TDOZuConsultaCNPJWSBrasilAPI>(ACNPJ, QString(), QString(), 0);
        break;
    case cwsMinhaReceita:
        provedor = std::make_unique<TDOZuConsultaCNPJWSMinhaReceita>(ACNPJ, QString(), QString(), 0);
        break;
    case cwsNenhum:
        return false;
    }
    provedor->SetProxyHost(ProxyHost());
    provedor->SetProxyPort(ProxyPort());
    provedor->SetProxyUser(ProxyUser());
    provedor->SetProxyPass(ProxyPass());
    provedor->SetURLs(FURLs);
    provedor->SetModeloHTTP(*this);

    const bool resultado = provedor->Executar();
    // Only a finished look-up replaces the properties.
    FDados = provedor->Resposta();
    return resultado;
}

void TDOZuConsultaCNPJ::Clear()
{
    const TDOZuConsultaCNPJWSResposta antes = FDados;
    FDados = TDOZuConsultaCNPJWSResposta();
    FDados.CapitalSocial = antes.CapitalSocial;
    FDados.Simples = antes.Simples;
    FDados.DataOpcaoSimples = antes.DataOpcaoSimples;
    FDados.DataExclusaoSimples = antes.DataExclusaoSimples;
    FDados.Mei = antes.Mei;
    FDados.DataOpcaoMei = antes.DataOpcaoMei;
    FDados.DataExclusaoMei = antes.DataExclusaoMei;
    FDados.QSA = antes.QSA;
    FDados.ResultString = antes.ResultString;
    FDados.ResultCode = antes.ResultCode;
}

void TDOZuConsultaCNPJ::Captcha(QIODevice *AStream)
{
    Q_UNUSED(AStream);
    if (FProvedor == cwsNenhum)
        throw EDOZuConsultaCNPJException(QStringLiteral("Utilize comunicação via WebServices."));
}
