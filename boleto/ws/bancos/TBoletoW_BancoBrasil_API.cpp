#include "boleto/ws/bancos/TBoletoW_BancoBrasil_API.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/TDOZuJSONOrdenado.h"
#include "boleto/ws/TOAuth.h"
#include "boleto/ws/UtilBoletoWS.h"

using namespace UtilBoletoWS;

namespace {

const QString kCaminhoAPI = QStringLiteral("/cobrancas/v2");

// "DD.MM.YYYY"; a zero date gives the date origin.
QString Data(TDateTime AData)
{
    // Built by hand: tens of thousands of bodies a run go through here.
    int lAno = 0, lMes = 0, lDia = 0;
    DecodeDate(std::trunc(AData), lAno, lMes, lDia);
    const char16_t r[] = {char16_t(u'0' + lDia / 10), char16_t(u'0' + lDia % 10), u'.', char16_t(u'0' + lMes / 10),
                          char16_t(u'0' + lMes % 10), u'.', char16_t(u'0' + lAno / 1000 % 10),
                          char16_t(u'0' + lAno / 100 % 10), char16_t(u'0' + lAno / 10 % 10), char16_t(u'0' + lAno % 10)};
    return QString(reinterpret_cast<const QChar *>(r), 10);
}

qint64 Inteiro64(const QString &ATexto)
{
    bool lOk = false;
    const qint64 n = ATexto.trimmed().toLongLong(&lOk);
    return lOk ? n : 0;
}

int InteiroDosDigitos(const QString &ATexto)
{
    return int(Inteiro64(SomenteNumeros(ATexto)));
}

// Upper case with the letters the bank accepts in its free field: blank, "-", ".", digits,
// A to Z and the accented capitals (Ç is not one of them).
QString CampoUtilizacao(const QString &ATexto)
{
    static const QString kAcentuadas = QStringLiteral("ÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜ");
    QString r;
    for (QChar c : ATexto.toUpper()) {
        if (c == u' ' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
            kAcentuadas.contains(c))
            r += c;
    }
    return r.left(30).trimmed();
}

QString MaiusculasASCII(const QString &ATexto)
{
    QString r = ATexto;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
    return r;
}

// Payer or guarantor: 1 for a natural person's 11 characters, else 2.
int TipoInscricao(const QString &ADocumento)
{
    return ADocumento.size() == 11 ? 1 : 2;
}

}  // namespace

// --- writer

TBoletoW_BancoBrasil_API::TBoletoW_BancoBrasil_API(TBoletoWS *ABoletoWS) : TBoletoWSREST(ABoletoWS)
{
    FPAccept = QStringLiteral("application/json");
    if (FOAuth) {
        const TTipoAmbienteWS lAmbiente = FOAuth->Ambiente();
        const QString lToken = EnderecosBoletoWS::Endereco(EnderecosBoletoWS::kBBOAuth, lAmbiente) +
                               QStringLiteral("/oauth/token");
        switch (lAmbiente) {
        case tawsProducao: FOAuth->URL().SetURLProducao(lToken); break;
        case tawsHomologacao: FOAuth->URL().SetURLHomologacao(lToken); break;
        case tawsSandBox: FOAuth->URL().SetURLSandBox(lToken); break;
        }
        FOAuth->SetPayload(true);
    }
}

void TBoletoW_BancoBrasil_API::DefinirTipoConteudo()
{
    FPContentType = QStringLiteral("application/json");
}

void TBoletoW_BancoBrasil_API::GerarHeader()
{
    DefinirTipoConteudo();
    if (FTitulo)
        FPKeyUser.clear();
    ClearHeaderParams();
    if (FBoleto && !FBoleto->KeySoftwareHouse().isEmpty())
        AddHeaderParam(QStringLiteral("x-bb-portal-devx-cnpj-parceiro"), FBoleto->KeySoftwareHouse());
}

void TBoletoW_BancoBrasil_API::Authorization()
{
    FPAuthorization = QStringLiteral("Authorization: Bearer ") + ObterTokenOAuth();
}

QString TBoletoW_BancoBrasil_API::Chave() const
{
    return QStringLiteral("?gw-dev-app-key=") + FBoleto->Cedente().CedenteWS().KeyUser();
}

QString TBoletoW_BancoBrasil_API::NumeroTitulo() const
{
    return FBoleto->Banco().MontarCampoNossoNumero(*FTitulo);
}

qint64 TBoletoW_BancoBrasil_API::NumeroConvenio() const
{
    return Inteiro64(SomenteNumeros(FBoleto->Cedente().Convenio()));
}

QString TBoletoW_BancoBrasil_API::CorpoConvenio() const
{
    return TDOZuJSONObject().Add(QStringLiteral("numeroConvenio"), NumeroConvenio()).ToJSON();
}

void TBoletoW_BancoBrasil_API::DefinirURL()
{
    using namespace EnderecosBoletoWS;
    FPURL->SetURLProducao(Endereco(kBBApi, tawsProducao) + kCaminhoAPI);
    FPURL->SetURLHomologacao(Endereco(kBBApi, tawsHomologacao) + kCaminhoAPI);
    FPURL->SetURLSandBox(Endereco(kBBApi, tawsSandBox) + kCaminhoAPI);
    const QString lConvenio = QStringLiteral("&numeroConvenio=") + SomenteNumeros(FBoleto->Cedente().Convenio());
    switch (FDFeSSL->Operacao()) {
    case tpInclui: FPURL->SetPathURI(QStringLiteral("/boletos") + Chave()); break;
    case tpAltera: FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + Chave()); break;
    case tpBaixa: FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + QStringLiteral("/baixar") + Chave()); break;
    case tpConsulta: FPURL->SetPathURI(QStringLiteral("/boletos") + Chave() + u'&' + MontarFiltroConsulta()); break;
    case tpConsultaDetalhe: FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + Chave() + lConvenio); break;
    case tpPIXCriar:
        FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + QStringLiteral("/gerar-pix") + Chave());
        break;
    case tpPIXCancelar:
        FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + QStringLiteral("/cancelar-pix") + Chave());
        break;
    case tpPIXConsultar:
        FPURL->SetPathURI(QStringLiteral("/boletos/") + NumeroTitulo() + QStringLiteral("/pix") + Chave() + lConvenio);
        break;
    case tpCancelar:
    case tpTicket: break;
    }
}

QString TBoletoW_BancoBrasil_API::MontarFiltroConsulta() const
{
    const TDOZuBoletoWSFiltroConsulta &f = FDFeSSL->Filtro();
    const TDOZuCedente &c = FBoleto->Cedente();
    if (f.indicadorSituacao() == isbNenhum)
        throw EDOZuBoletoWSException(ClassName() +
                                     QStringLiteral(" Obrigatório informar o indicadorSituacao diferente de isbNenhum. "));
    if (c.Agencia().isEmpty())
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Obrigatório informar o agenciaBeneficiario. "));
    if (c.Conta().isEmpty())
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Obrigatório informar o contaBeneficiario. "));

    QStringList p;
    const auto lPar = [&p](const QString &ANome, const QString &AValor) { p << ANome + u'=' + AValor; };
    lPar(QStringLiteral("indicadorSituacao"), f.indicadorSituacao() == isbBaixado ? QStringLiteral("B") : QStringLiteral("A"));
    if (f.contaCaucao() > 0)
        lPar(QStringLiteral("contaCaucao"), QString::number(f.contaCaucao()));
    lPar(QStringLiteral("agenciaBeneficiario"), RemoverZerosEsquerda(SomenteNumeros(c.Agencia())));
    lPar(QStringLiteral("contaBeneficiario"), RemoverZerosEsquerda(SomenteNumeros(c.Conta())));
    if (f.carteira() > 0)
        lPar(QStringLiteral("carteiraConvenio"), QString::number(f.carteira()));
    if (f.carteiraVariacao() > 0)
        lPar(QStringLiteral("variacaoCarteiraConvenio"), QString::number(f.carteiraVariacao()));
    if (f.modalidadeCobranca() > 0)
        lPar(QStringLiteral("modalidadeCobranca"), QString::number(f.modalidadeCobranca()));
    const QString lPagador = LetrasENumeros(f.cnpjCpfPagador());
    if (lPagador.size() == 14) {
        lPar(QStringLiteral("cnpjPagador"), lPagador.left(12));
        lPar(QStringLiteral("digitoCNPJPagador"), lPagador.mid(12, 2));
    } else if (lPagador.size() == 11) {
        lPar(QStringLiteral("cpfPagador"), lPagador.left(9));
        lPar(QStringLiteral("digitoCPFPagador"), lPagador.mid(9, 2));
    }
    const auto lPeriodo = [&](const QString &AInicio, const QString &AFim, const TDOZuDataPeriodo &APeriodo) {
        if (APeriodo.DataInicio() > 0)
            lPar(AInicio, Data(APeriodo.DataInicio()));
        if (APeriodo.DataFinal() > 0)
            lPar(AFim, Data(APeriodo.DataFinal()));
    };
    auto &lFiltro = const_cast<TDOZuBoletoWSFiltroConsulta &>(f);
    lPeriodo(QStringLiteral("dataInicioVencimento"), QStringLiteral("dataFimVencimento"), lFiltro.dataVencimento());
    lPeriodo(QStringLiteral("dataInicioRegistro"), QStringLiteral("dataFimRegistro"), lFiltro.dataRegistro());
    lPeriodo(QStringLiteral("dataInicioMovimento"), QStringLiteral("dataFimMovimento"), lFiltro.dataMovimento());
    if (f.codigoEstadoTituloCobranca() > 0)
        lPar(QStringLiteral("codigoEstadoTituloCobranca"), QString::number(f.codigoEstadoTituloCobranca()));
    if (f.boletoVencido() == ibvSim)
        lPar(QStringLiteral("boletoVencido"), QStringLiteral("S"));
    else if (f.boletoVencido() == ibvNao)
        lPar(QStringLiteral("boletoVencido"), QStringLiteral("N"));
    if (f.indiceContinuidade() > 0)
        lPar(QStringLiteral("indice"), QString::number(f.indiceContinuidade(), 'f', 0));
    return p.join(u'&');
}

int TBoletoW_BancoBrasil_API::CodigoTipoTitulo(const QString &AEspecieDoc)
{
    static const char *const kEspecies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC",  "NCC", "NCE", "NCI", "NCR",
                                            "NP", "NPR", "TM", "TS", "NS", "RC", "FAT", "ND",  "AP",  "ME",  "PC"};
    for (int i = 0; i < int(std::size(kEspecies)); ++i)
        if (AEspecieDoc == QLatin1String(kEspecies[i]))
            return i + 1;
    bool lOk = false;
    const int n = AEspecieDoc.toInt(&lOk);
    return lOk ? n : 0;
}

int TBoletoW_BancoBrasil_API::DiasProtesto() const
{
    if (FTitulo->DataProtesto() <= 0)
        return 0;
    const int n = FTitulo->DiasDeProtesto();
    if (FTitulo->TipoDiasProtesto() == diUteis && n >= 3 && n <= 5)
        return n;
    if ((n >= 6 && n <= 29) || n == 35 || n == 40 || n == 45)
        return n;
    throw EDOZuBoletoWSException(
        ClassName() + QStringLiteral(" TipoDiasProtesto ou DataProtesto inválido.\r\n"
                                     "Para DiasUteis: deve ser entre 3 e 5.\r\n"
                                     "Para DiasCorridos: deve ser 6..29, 35, 40 ou 45.\r\n") +
        EnderecosBoletoWS::Endereco(EnderecosBoletoWS::kBBDocumentacao, tawsProducao) +
        QStringLiteral("/referency/post/5f4fb7f5b71fb5001268ca44"));
}

QString TBoletoW_BancoBrasil_API::CorpoInclusao()
{
    TDOZuTitulo &t = *FTitulo;
    // A registration without its dates would reach the bank as 30.12.1899.
    if (t.DataDocumento() <= 0)
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Data do documento (DataDocumento) não informada."));
    if (t.Vencimento() <= 0)
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral(" Data de vencimento (Vencimento) não informada."));

    const TDOZuCedente &c = FBoleto->Cedente();
    TDOZuJSONObject j;
    j.Add(QStringLiteral("numeroConvenio"), NumeroConvenio());
    j.Add(QStringLiteral("numeroCarteira"), InteiroDosDigitos(t.Carteira()));
    j.Add(QStringLiteral("numeroVariacaoCarteira"), InteiroDosDigitos(c.Modalidade()));
    j.Add(QStringLiteral("codigoModalidade"), c.CaracTitulo() == tcVinculada ? 4 : 1);
    j.Add(QStringLiteral("dataEmissao"), Data(t.DataDocumento()));
    j.Add(QStringLiteral("dataVencimento"), Data(t.Vencimento()));
    j.Add(QStringLiteral("valorOriginal"), t.ValorDocumento());
    j.Add(QStringLiteral("valorAbatimento"), t.ValorAbatimento());
    j.Add(QStringLiteral("quantidadeDiasProtesto"), DiasProtesto());
    if (t.DataLimitePagto() > 0) {
        j.Add(QStringLiteral("indicadorAceiteTituloVencido"), QStringLiteral("S"));
        j.Add(QStringLiteral("numeroDiasLimiteRecebimento"), qint64(std::trunc(t.DataLimitePagto() - t.Vencimento())));
    }
    j.Add(QStringLiteral("codigoAceite"), t.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"));
    j.Add(QStringLiteral("codigoTipoTitulo"), CodigoTipoTitulo(t.EspecieDoc()));
    j.Add(QStringLiteral("descricaoTipoTitulo"), t.EspecieDoc());
    j.Add(QStringLiteral("indicadorPermissaoRecebimentoParcial"),
          t.TipoPagamento() == tpAceita_Qualquer_Valor ? QStringLiteral("S") : QStringLiteral("N"));
    j.Add(QStringLiteral("campoUtilizacaoBeneficiario"), CampoUtilizacao(t.NumeroDocumento()));
    const QString lSeuNumero = t.SeuNumero().isEmpty() ? t.NumeroDocumento() : t.SeuNumero();
    j.Add(QStringLiteral("numeroTituloBeneficiario"), MaiusculasASCII(lSeuNumero).trimmed().left(15));
    if (Inteiro64(t.NossoNumero()) > 0)
        j.Add(QStringLiteral("numeroTituloCliente"), NumeroTitulo());
    j.Add(QStringLiteral("mensagemBloquetoOcorrencia"), MaiusculasASCII(t.Mensagem().Text().trimmed().left(30)));

    const auto lDesconto = [&](const QString &AChave, TDOZuTipoDesconto ATipo, TDateTime AData, const Currency &AValor) {
        if (AData <= 0)
            return;
        TDOZuJSONObject d;
        d.Add(QStringLiteral("tipo"), int(ATipo));
        d.Add(QStringLiteral("dataExpiracao"), Data(AData));
        if (ATipo == tdValorFixoAteDataInformada)
            d.Add(QStringLiteral("valor"), AValor);
        else if (ATipo == tdPercentualAteDataInformada)
            d.Add(QStringLiteral("porcentagem"), AValor);
        j.Add(AChave, d);
    };
    lDesconto(QStringLiteral("desconto"), t.TipoDesconto(), t.DataDesconto(), t.ValorDesconto());
    lDesconto(QStringLiteral("segundoDesconto"), t.TipoDesconto2(), t.DataDesconto2(), t.ValorDesconto2());
    lDesconto(QStringLiteral("terceiroDesconto"), t.TipoDesconto3(), t.DataDesconto3(), t.ValorDesconto3());

    if (t.ValorMoraJuros() > 0) {
        if (t.CodigoMora().isEmpty()) {
            switch (t.CodigoMoraJuros()) {
            case cjValorDia: t.SetCodigoMora(QStringLiteral("1")); break;
            case cjTaxaMensal: t.SetCodigoMora(QStringLiteral("2")); break;
            case cjIsento: t.SetCodigoMora(QStringLiteral("3")); break;
            default: break;
            }
        }
        bool lOk = false;
        int lTipo = t.CodigoMora().toInt(&lOk);
        if (!lOk)
            lTipo = 3;
        TDOZuJSONObject m;
        m.Add(QStringLiteral("tipo"), lTipo);
        if (lTipo == 1)
            m.Add(QStringLiteral("valor"), t.ValorMoraJuros());
        else if (lTipo == 2)
            m.Add(QStringLiteral("porcentagem"), t.ValorMoraJuros());
        j.Add(QStringLiteral("jurosMora"), m);
    }
    if (t.DataMulta() > 0) {
        const int lTipo = t.PercentualMulta() > 0 ? (t.MultaValorFixo() ? 1 : 2) : 0;
        TDOZuJSONObject m;
        m.Add(QStringLiteral("tipo"), lTipo);
        if (lTipo > 0)
            m.Add(QStringLiteral("data"), Data(t.DataMulta()));
        if (lTipo == 1)
            m.Add(QStringLiteral("valor"), t.PercentualMulta());
        else if (lTipo == 2)
            m.Add(QStringLiteral("porcentagem"), t.PercentualMulta());
        j.Add(QStringLiteral("multa"), m);
    }

    const TDOZuSacado &s = t.Sacado();
    const QString lDocumento = LetrasENumeros(s.CNPJCPF());
    TDOZuJSONObject p;
    p.Add(QStringLiteral("tipoInscricao"), TipoInscricao(lDocumento));
    p.Add(QStringLiteral("numeroInscricao"), lDocumento);
    p.Add(QStringLiteral("nome"), s.NomeSacado());
    p.Add(QStringLiteral("endereco"), s.Logradouro() + u' ' + s.Numero());
    p.Add(QStringLiteral("cep"), Inteiro64(SomenteNumeros(s.CEP())));
    p.Add(QStringLiteral("cidade"), s.Cidade());
    p.Add(QStringLiteral("bairro"), s.Bairro());
    p.Add(QStringLiteral("uf"), s.UF());
    j.Add(QStringLiteral("pagador"), p);
    const TDOZuSacadoAvalista &a = s.SacadoAvalista();
    if (!a.CNPJCPF().isEmpty()) {
        const QString lDocAvalista = LetrasENumeros(a.CNPJCPF());
        TDOZuJSONObject b;
        b.Add(QStringLiteral("tipoInscricao"), TipoInscricao(lDocAvalista));
        b.Add(QStringLiteral("numeroInscricao"), lDocAvalista);
        b.Add(QStringLiteral("nome"), a.NomeAvalista());
        j.Add(QStringLiteral("beneficiarioFinal"), b);
    }
    if (t.DiasDeNegativacao() > 0) {
        j.Add(QStringLiteral("quantidadeDiasNegativacao"), t.DiasDeNegativacao());
        j.Add(QStringLiteral("orgaoNegativador"), Inteiro64(t.OrgaoNegativador()));
    }
    j.Add(QStringLiteral("indicadorPix"), c.CedenteWS().IndicadorPix() ? QStringLiteral("S") : QStringLiteral("N"));
    return j.ToJSON();
}

QString TBoletoW_BancoBrasil_API::CorpoAlteracao() const
{
    const TDOZuTitulo &t = *FTitulo;
    TDOZuJSONObject j;
    j.Add(QStringLiteral("numeroConvenio"), NumeroConvenio());
    const auto lDescontos = [&](const QString &ATipo, const QString &AValor, const QString &APercentual,
                                const QString &AData, TDOZuJSONObject &AGrupo, TDOZuTipoDesconto ATipoDesconto,
                                const Currency &AValorDesconto, TDateTime ADataDesconto) {
        if (AValorDesconto.Raw() <= 0)
            return;
        AGrupo.Add(ATipo, int(ATipoDesconto));
        if (ATipoDesconto == tdValorFixoAteDataInformada)
            AGrupo.Add(AValor, AValorDesconto);
        else if (ATipoDesconto == tdPercentualAteDataInformada)
            AGrupo.Add(APercentual, AValorDesconto);
        AGrupo.Add(AData, Data(ADataDesconto));
    };
    const bool lTemDesconto =
        t.ValorDesconto().Raw() != 0 || t.ValorDesconto2().Raw() != 0 || t.ValorDesconto3().Raw() != 0;
    const QString S = QStringLiteral("S");
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaConcederAbatimento:
        j.Add(QStringLiteral("indicadorIncluirAbatimento"), S);
        if (t.ValorAbatimento().Raw() > 0)
            j.Add(QStringLiteral("abatimento"),
                  TDOZuJSONObject().Add(QStringLiteral("valorAbatimento"), t.ValorAbatimento()));
        break;
    case toRemessaCancelarAbatimento:
    case toRemessaAlterarValorAbatimento:
        j.Add(QStringLiteral("indicadorAlterarAbatimento"), S);
        if (t.ValorAbatimento().Raw() > 0)
            j.Add(QStringLiteral("alteracaoAbatimento"),
                  TDOZuJSONObject().Add(QStringLiteral("novoValorAbatimento"), t.ValorAbatimento()));
        break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto: {
        const bool lNovo = t.OcorrenciaOriginal().Tipo() == toRemessaAlterarDesconto;
        j.Add(lNovo ? QStringLiteral("indicadorAlterarDesconto") : QStringLiteral("indicadorAtribuirDesconto"), S);
        if (lTemDesconto) {
            TDOZuJSONObject d;
            const char *const kOrdem[] = {"Primeiro", "Segundo", "Terceiro"};
            const TDOZuTipoDesconto lTipos[] = {t.TipoDesconto(), t.TipoDesconto2(), t.TipoDesconto3()};
            const Currency lValores[] = {t.ValorDesconto(), t.ValorDesconto2(), t.ValorDesconto3()};
            const TDateTime lDatas[] = {t.DataDesconto(), t.DataDesconto2(), t.DataDesconto3()};
            for (int i = 0; i < 3; ++i) {
                const QString o = QLatin1String(kOrdem[i]);
                if (lNovo)
                    lDescontos(QStringLiteral("tipo") + o + QStringLiteral("Desconto"),
                               QStringLiteral("novoValor") + o + QStringLiteral("Desconto"),
                               QStringLiteral("novoPercentual") + o + QStringLiteral("Desconto"),
                               QStringLiteral("novaDataLimite") + o + QStringLiteral("Desconto"), d, lTipos[i],
                               lValores[i], lDatas[i]);
                else
                    lDescontos(QStringLiteral("tipo") + o + QStringLiteral("Desconto"),
                               QStringLiteral("valor") + o + QStringLiteral("Desconto"),
                               QStringLiteral("percentual") + o + QStringLiteral("Desconto"),
                               QStringLiteral("data") + o + QStringLiteral("Desconto"), d, lTipos[i], lValores[i],
                               lDatas[i]);
            }
            j.Add(lNovo ? QStringLiteral("alteracaoDesconto") : QStringLiteral("desconto"), d);
        }
        break;
    }
    case toRemessaAlterarVencimento:
        j.Add(QStringLiteral("indicadorNovaDataVencimento"), S);
        if (t.Vencimento() > 0)
            j.Add(QStringLiteral("alteracaoData"),
                  TDOZuJSONObject().Add(QStringLiteral("novaDataVencimento"), Data(t.Vencimento())));
        break;
    case toRemessaProtestar:
        j.Add(QStringLiteral("indicadorProtestar"), S);
        if (t.DiasDeProtesto() > 0)
            j.Add(QStringLiteral("protesto"),
                  TDOZuJSONObject().Add(QStringLiteral("quantidadeDiasProtesto"), t.DiasDeProtesto()));
        break;
    case toRemessaSustarProtesto: j.Add(QStringLiteral("indicadorSustacaoProtesto"), S); break;
    case toRemessaCancelarInstrucaoProtesto: j.Add(QStringLiteral("indicadorCancelarProtesto"), S); break;
    case toRemessaDispensarJuros: j.Add(QStringLiteral("indicadorDispensarJuros"), S); break;
    case toRemessaAlterarNomeEnderecoSacado: {
        const TDOZuSacado &s = t.Sacado();
        j.Add(QStringLiteral("indicadorAlterarEnderecoPagador"), S);
        j.Add(QStringLiteral("alteracaoEndereco"), TDOZuJSONObject()
                                                       .Add(QStringLiteral("enderecoPagador"), s.Logradouro())
                                                       .Add(QStringLiteral("bairroPagador"), s.Bairro())
                                                       .Add(QStringLiteral("cidadePagador"), s.Cidade())
                                                       .Add(QStringLiteral("UFPagador"), s.UF())
                                                       .Add(QStringLiteral("CEPPagador"), s.CEP()));
        break;
    }
    case toRemessaAlterarSeuNumero:
        j.Add(QStringLiteral("indicadorAlterarSeuNumero"), S);
        if (!t.SeuNumero().isEmpty())
            j.Add(QStringLiteral("alteracaoSeuNumero"),
                  TDOZuJSONObject().Add(QStringLiteral("codigoSeuNumero"), t.SeuNumero()));
        break;
    case toRemessaCobrarJurosMora:
        j.Add(QStringLiteral("indicadorCobrarJuros"), S);
        if (t.ValorMoraJuros() > 0) {
            bool lOk = false;
            int lTipo = t.CodigoMora().toInt(&lOk);
            if (!lOk)
                lTipo = 3;
            TDOZuJSONObject m;
            m.Add(QStringLiteral("tipoJuros"), lTipo);
            if (lTipo == 1)
                m.Add(QStringLiteral("valorJuros"), t.ValorMoraJuros());
            else if (lTipo == 2)
                m.Add(QStringLiteral("taxaJuros"), t.ValorMoraJuros());
            j.Add(QStringLiteral("juros"), m);
        }
        break;
    case toRemessaAlterarMulta:
        j.Add(QStringLiteral("indicadorCobrarMulta"), S);
        if (t.DataMulta() > 0) {
            const int lTipo = t.PercentualMulta() > 0 ? (t.MultaValorFixo() ? 1 : 2) : 3;
            TDOZuJSONObject m;
            m.Add(QStringLiteral("tipoMulta"), lTipo);
            m.Add(QStringLiteral("dataInicioMulta"), Data(t.DataMulta()));
            if (lTipo == 1)
                m.Add(QStringLiteral("valorMulta"), t.PercentualMulta());
            else if (lTipo == 2)
                m.Add(QStringLiteral("taxaMulta"), t.PercentualMulta());
            j.Add(QStringLiteral("multa"), m);
        }
        break;
    case toRemessaDispensarMulta: j.Add(QStringLiteral("indicadorDispensarMulta"), S); break;
    case toRemessaNaoConcederDesconto:
        j.Add(QStringLiteral("indicadorAlterarDataDesconto"), S);
        if (t.DataDesconto() != 0 || t.DataDesconto2() != 0 || t.DataDesconto3() != 0) {
            TDOZuJSONObject d;
            if (t.DataDesconto() > 0)
                d.Add(QStringLiteral("novaDataLimitePrimeiroDesconto"), Data(t.DataDesconto()));
            if (t.DataDesconto2() > 0)
                d.Add(QStringLiteral("novaDataLimiteSegundoDesconto"), Data(t.DataDesconto2()));
            if (t.DataDesconto3() > 0)
                d.Add(QStringLiteral("novaDataLimiteTerceiroDesconto"), Data(t.DataDesconto3()));
            j.Add(QStringLiteral("alteracaoDataDesconto"), d);
        }
        break;
    case toRemessaAlterarPrazoLimiteRecebimento: {
        j.Add(QStringLiteral("indicadorAlterarPrazoBoletoVencido"), S);
        const qint64 lDias = qint64(std::trunc(t.DataLimitePagto() - t.Vencimento()));
        if (lDias > 0)
            j.Add(QStringLiteral("alteracaoPrazo"), TDOZuJSONObject().Add(QStringLiteral("quantidadeDiasAceite"), lDias));
        break;
    }
    case toRemessaNegativacaoSemProtesto:
    case toRemessaPedidoNegativacao:
        j.Add(QStringLiteral("indicadorNegativar"), S);
        if (t.DiasDeNegativacao() > 0) {
            TDOZuJSONObject n;
            n.Add(QStringLiteral("quantidadeDiasNegativacao"), t.DiasDeNegativacao());
            n.Add(QStringLiteral("tipoNegativacao"), 1);
            if (!t.OrgaoNegativador().isEmpty())
                n.Add(QStringLiteral("orgaoNegativador"), Inteiro64(t.OrgaoNegativador()));
            j.Add(QStringLiteral("negativacao"), n);
        }
        break;
    case toRemessaExcluirNegativacaoSerasaBaixar:
    case toRemessaExcluirNegativacaoBaixar: {
        j.Add(QStringLiteral("indicadorNegativar"), S);
        TDOZuJSONObject n;
        n.Add(QStringLiteral("tipoNegativacao"),
              t.OcorrenciaOriginal().Tipo() == toRemessaExcluirNegativacaoSerasaBaixar ? 4 : 3);
        if (!t.OrgaoNegativador().isEmpty())
            n.Add(QStringLiteral("orgaoNegativador"), t.OrgaoNegativador());
        j.Add(QStringLiteral("negativacao"), n);
        break;
    }
    case toRemessaAlteracaoValorNominal:
        j.Add(QStringLiteral("indicadorNovoValorNominal"), S);
        if (t.ValorDocumento().Raw() != 0) {
            TDOZuJSONObject v;
            if (t.ValorDocumento().Raw() > 0)
                v.Add(QStringLiteral("novoValorNominal"), t.ValorDocumento());
            j.Add(QStringLiteral("alteracaoValor"), v);
        }
        break;
    default: break;
    }
    return j.ToJSON();
}

void TBoletoW_BancoBrasil_API::GerarDados()
{
    if (!FBoleto)
        return;
    switch (FDFeSSL->Operacao()) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        if (FTitulo)
            FPDadosMsg = CorpoInclusao();
        break;
    case tpAltera:
        FMetodoHTTP = htPATCH;
        if (FTitulo)
            FPDadosMsg = CorpoAlteracao();
        break;
    case tpBaixa:
    case tpPIXCriar:
    case tpPIXCancelar:
        FMetodoHTTP = htPOST;
        if (FTitulo)
            FPDadosMsg = CorpoConvenio();
        break;
    case tpConsulta:
    case tpConsultaDetalhe:
    case tpPIXConsultar:
        // No body: what a previous title left must not travel with a GET.
        FMetodoHTTP = htGET;
        FPDadosMsg.clear();
        break;
    case tpCancelar:
    case tpTicket:
        throw EDOZuBoletoWSException(OperacaoNaoImplementada(ClassName(), OperacaoToStr(FDFeSSL->Operacao())));
    }
}

// --- reader

QString TRetornoEnvio_BancoBrasil_API::TrataNossoNumero(const QString &ANossoNumero)
{
    if (ANossoNumero.size() != 20)
        return {};
    return RemoverZerosEsquerda(ANossoNumero.mid(10, 10));
}

TDateTime TRetornoEnvio_BancoBrasil_API::DataBB(const QString &ATexto)
{
    const QStringList p = ATexto.trimmed().split(u'.');
    if (p.size() != 3)
        return 0;
    bool a = false, b = false, c = false;
    const int d = p[0].toInt(&a), m = p[1].toInt(&b), y = p[2].toInt(&c);
    TDateTime r = 0;
    if (!a || !b || !c || !TryEncodeDate(y, m, d, r))
        return 0;
    return r;
}

namespace {

void RejeicoesVazias(TDOZuBoletoRetornoWS &ARetorno, int AStatus)
{
    if (AStatus == 404) {
        TDOZuBoletoRejeicao *r = ARetorno.CriarRejeicaoLista();
        r->Codigo = QStringLiteral("404");
        r->Mensagem = QStringLiteral("NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.");
    } else if (AStatus == 503) {
        TDOZuBoletoRejeicao *r = ARetorno.CriarRejeicaoLista();
        r->Codigo = QStringLiteral("503");
        r->Versao = QStringLiteral("ERRO INTERNO BB");
        r->Mensagem = QStringLiteral("SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição "
                                     "no momento. Tente mais tarde.");
        r->Ocorrencia = QStringLiteral("ERRO INTERNO nos servidores do Banco do Brasil.");
    }
}

QJsonObject ObjetoDaResposta(const QString &ATexto)
{
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(ATexto.toUtf8(), &e);
    if (e.error != QJsonParseError::NoError || !d.isObject())
        throw EDOZuBoletoWSException(QStringLiteral("Resposta do Webservices não é um JSON Válido"));
    return d.object();
}

QString EstadoTitulo(int ACodigo, const QString &AAtual)
{
    static const QHash<int, QString> kEstados = {
        {1, QStringLiteral("NORMAL")},
        {2, QStringLiteral("MOVIMENTO CARTORIO")},
        {3, QStringLiteral("EM CARTORIO")},
        {4, QStringLiteral("TITULO COM OCORRENCIA DE CARTORIO")},
        {5, QStringLiteral("PROTESTADO ELETRONICO")},
        {6, QStringLiteral("LIQUIDADO")},
        {7, QStringLiteral("BAIXADO")},
        {8, QStringLiteral("TITULO COM PENDENCIA DE CARTORIO")},
        {9, QStringLiteral("TITULO PROTESTADO MANUAL")},
        {10, QStringLiteral("TITULO BAIXADO/PAGO EM CARTORIO")},
        {11, QStringLiteral("TITULO LIQUIDADO/PROTESTADO")},
        {12, QStringLiteral("TITULO LIQUID/PGCRTO")},
        {13, QStringLiteral("TITULO PROTESTADO AGUARDANDO BAIXA")},
        {14, QStringLiteral("TITULO EM LIQUIDACAO")},
        {15, QStringLiteral("TITULO AGENDADO")},
        {16, QStringLiteral("TITULO CREDITADO")},
        {17, QStringLiteral("PAGO EM CHEQUE - AGUARD.LIQUIDACAO")},
        {18, QStringLiteral("PAGO PARCIALMENTE")},
        {19, QStringLiteral("PAGO PARCIALMENTE CREDITADO")},
        {21, QStringLiteral("TITULO AGENDADO COMPE")},
        {80, QStringLiteral("EM PROCESSAMENTO (ESTADO TRANSITÓRIO")},
    };
    return kEstados.value(ACodigo, AAtual);
}

QString TipoBaixa(int ACodigo, const QString &AAtual)
{
    static const QHash<int, QString> kBaixas = {
        {1, QStringLiteral("BAIXADO POR SOLICITACAO")},
        {2, QStringLiteral("ENTREGA FRANCO PAGAMENTO")},
        {9, QStringLiteral("COMANDADA BANCO")},
        {10, QStringLiteral("COMANDADA CLIENTE - ARQUIVO")},
        {11, QStringLiteral("COMANDADA CLIENTE - ON-LINE")},
        {12, QStringLiteral("DECURSO PRAZO - CLIENTE")},
        {13, QStringLiteral("DECURSO PRAZO - BANCO")},
        {15, QStringLiteral("PROTESTADO")},
        {31, QStringLiteral("LIQUIDADO ANTERIORMENTE")},
        {32, QStringLiteral("HABILITADO EM PROCESSO")},
        {35, QStringLiteral("TRANSFERIDO PARA PERDAS")},
        {51, QStringLiteral("REGISTRADO INDEVIDAMENTE")},
        {90, QStringLiteral("BAIXA AUTOMATICA")},
    };
    return kBaixas.value(ACodigo, AAtual);
}

void LerPIXPlano(const QJsonObject &AJSON, TDOZuBoletoTituloRet &ATitulo)
{
    ATitulo.UrlPix = JSONTexto(AJSON, QStringLiteral("qrCode.url"));
    ATitulo.TxId = JSONTexto(AJSON, QStringLiteral("qrCode.txId"));
    ATitulo.EMV = JSONTexto(AJSON, QStringLiteral("qrCode.emv"));
}

}  // namespace

bool TRetornoEnvio_BancoBrasil_API::LerRetorno(TDOZuBoletoRetornoWS &ARetornoWS)
{
    ARetornoWS.HTTPResultCode = FHTTPResultCode;
    ARetornoWS.JSONEnvio = FEnvWS;
    const TOperacao lOperacao = FDOZuBoleto->Configuracoes().WebService().Operacao();
    ARetornoWS.Header.Operacao = lOperacao;
    TDOZuBoletoIDBoleto &lID = ARetornoWS.DadosRet.IDBoleto;
    TDOZuBoletoTituloRet &lTit = ARetornoWS.DadosRet.TituloRet;
    if (FDOZuTitulo)
        lID.NossoNum = FDOZuTitulo->NossoNumero();
    if (FRetWS.isEmpty()) {
        RejeicoesVazias(ARetornoWS, FHTTPResultCode);
        return true;
    }
    const QJsonObject j = ObjetoDaResposta(FRetWS);
    try {
        // The answer as it came: it parsed as an object just now, so it is that object's text.
        ARetornoWS.JSON = FRetWS;
        if (FHTTPResultCode >= 400) {
            const QJsonArray lErros = JSONLista(j, QStringLiteral("erros"));
            for (const QJsonValue &v : lErros) {
                const QJsonObject e = v.toObject();
                TDOZuBoletoRejeicao *r = ARetornoWS.CriarRejeicaoLista();
                if (!JSONTexto(e, QStringLiteral("codigo")).isEmpty() ||
                    !JSONTexto(e, QStringLiteral("mensagem")).isEmpty() ||
                    !JSONTexto(e, QStringLiteral("ocorrencia")).isEmpty()) {
                    r->Codigo = JSONTexto(e, QStringLiteral("codigo"));
                    r->Versao = JSONTexto(e, QStringLiteral("versao"));
                    r->Mensagem = JSONTexto(e, QStringLiteral("mensagem"));
                    r->Ocorrencia = JSONTexto(e, QStringLiteral("ocorrencia"));
                } else {
                    r->Codigo = JSONTexto(e, QStringLiteral("codigoMensagem"));
                    r->Versao = JSONTexto(e, QStringLiteral("versaoMensagem"));
                    r->Mensagem = JSONTexto(e, QStringLiteral("textoMensagem"));
                }
            }
            if (lErros.isEmpty() && !JSONTexto(j, QStringLiteral("error")).isEmpty()) {
                TDOZuBoletoRejeicao *r = ARetornoWS.CriarRejeicaoLista();
                r->Codigo = JSONTexto(j, QStringLiteral("statusCode"));
                r->Versao = JSONTexto(j, QStringLiteral("error"));
                r->Mensagem = JSONTexto(j, QStringLiteral("message"));
            }
            if (j.value(QStringLiteral("errors")).isArray()) {
                QStringList lMensagens;
                for (const QJsonValue &v : JSONLista(j, QStringLiteral("errors"))) {
                    TDOZuBoletoRejeicao *r = ARetornoWS.CriarRejeicaoLista();
                    r->Codigo = JSONTexto(v.toObject(), QStringLiteral("code"));
                    r->Mensagem = JSONTexto(v.toObject(), QStringLiteral("message"));
                    lMensagens << r->Mensagem;
                }
                ARetornoWS.MsgRetorno = lMensagens.join(QStringLiteral(", "));
            }
        }
        if (!ARetornoWS.ListaRejeicao().IsEmpty())
            return true;
        switch (lOperacao) {
        case tpInclui: {
            lID.CodBarras = JSONTexto(j, QStringLiteral("codigoBarraNumerico"));
            lTit.CodBarras = lID.CodBarras;
            lID.LinhaDig = JSONTexto(j, QStringLiteral("linhaDigitavel"));
            lTit.LinhaDig = lID.LinhaDig;
            lID.URL = JSONTexto(j, QStringLiteral("urlImagemBoleto"));
            lTit.URL = lID.URL;
            const QString lNumero = JSONTexto(j, QStringLiteral("numero"));
            lID.NossoNum = lNumero.isEmpty() && FDOZuTitulo ? FDOZuTitulo->NossoNumero() : lNumero;
            lTit.NossoNumero = lID.NossoNum;
            lTit.Carteira = JSONTexto(j, QStringLiteral("numeroCarteira"));
            lTit.Modalidade = int(JSONInteiro(j, QStringLiteral("numeroVariacaoCarteira")));
            lTit.CodigoCliente = QString::number(JSONInteiro(j, QStringLiteral("codigoCliente"), 0, std::numeric_limits<qint64>::max()));
            lTit.Contrato = JSONTexto(j, QStringLiteral("numeroContratoCobranca"));
            lTit.NossoNumeroCorrespondente = TrataNossoNumero(lNumero);
            const QJsonObject q = JSONObjeto(j, QStringLiteral("qrCode"));
            lTit.UrlPix = JSONTexto(q, QStringLiteral("url"));
            lTit.TxId = JSONTexto(q, QStringLiteral("txId"));
            lTit.EMV = JSONTexto(q, QStringLiteral("emv"));
            break;
        }
        case tpAltera:
            lTit.Contrato = JSONTexto(j, QStringLiteral("numeroContratoCobranca"));
            ARetornoWS.DadosRet.Comprovante.Data = DataBB(JSONTexto(j, QStringLiteral("dataAtualizacao")));
            ARetornoWS.DadosRet.Comprovante.Hora = JSONTexto(j, QStringLiteral("horarioAtualizacao"));
            break;
        case tpBaixa:
            lTit.Contrato = JSONTexto(j, QStringLiteral("numeroContratoCobranca"));
            lTit.DataBaixa = DataBB(JSONTexto(j, QStringLiteral("dataBaixa")));
            lTit.HoraBaixa = JSONTexto(j, QStringLiteral("horarioBaixa"));
            break;
        case tpConsultaDetalhe: {
            lID.CodBarras = JSONTexto(j, QStringLiteral("textoCodigoBarrasTituloCobranca"));
            lID.LinhaDig = JSONTexto(j, QStringLiteral("codigoLinhaDigitavel"));
            lID.NossoNum = JSONTexto(j, QStringLiteral("id"));
            if (lID.NossoNum.isEmpty() && !lID.CodBarras.isEmpty())
                lID.NossoNum = QStringLiteral("000") + lID.CodBarras.mid(25, 17);
            lTit.CodBarras = lID.CodBarras;
            lTit.LinhaDig = lID.LinhaDig;
            lTit.NossoNumero = lID.NossoNum;
            lTit.NossoNumeroCorrespondente = TrataNossoNumero(JSONTexto(j, QStringLiteral("id")));
            lTit.Carteira = JSONTexto(j, QStringLiteral("numeroCarteiraCobranca"));
            lTit.Modalidade = JSONTexto(j, QStringLiteral("numeroVariacaoCarteiraCobranca")).toInt();
            lTit.Contrato = JSONTexto(j, QStringLiteral("numeroContratoCobranca"));
            lTit.SeuNumero = JSONTexto(j, QStringLiteral("numeroTituloCedenteCobranca"));
            lTit.NumeroDocumento = JSONTexto(j, QStringLiteral("textoCampoUtilizacaoCedente"));
            lTit.DataRegistro = DataBB(JSONTexto(j, QStringLiteral("dataRegistroTituloCobranca")));
            lTit.DataMovimento = lTit.DataRegistro;
            lTit.Vencimento = DataBB(JSONTexto(j, QStringLiteral("dataVencimentoTituloCobranca")));
            lTit.ValorDocumento = JSONMoeda(j, QStringLiteral("valorOriginalTituloCobranca"));
            lTit.CodigoEstadoTituloCobranca = JSONTexto(j, QStringLiteral("codigoEstadoTituloCobranca"));
            lTit.EstadoTituloCobranca = EstadoTitulo(int(JSONInteiro(j, QStringLiteral("codigoEstadoTituloCobranca"))),
                                                     lTit.EstadoTituloCobranca);
            lTit.CodigoCanalTituloCobranca = JSONTexto(j, QStringLiteral("codigoCanalPagamento"));
            lTit.DataDocumento = DataBB(JSONTexto(j, QStringLiteral("dataEmissaoTituloCobranca")));
            lTit.DataCredito = DataBB(JSONTexto(j, QStringLiteral("dataCreditoLiquidacao")));
            lTit.DataBaixa = DataBB(JSONTexto(j, QStringLiteral("dataRecebimentoTitulo")));
            lTit.DataDesconto = DataBB(JSONTexto(j, QStringLiteral("dataDescontoTitulo")));
            lTit.DataDesconto2 = DataBB(JSONTexto(j, QStringLiteral("dataSegundoDescontoTitulo")));
            lTit.DataDesconto3 = DataBB(JSONTexto(j, QStringLiteral("dataTerceiroDescontoTitulo")));
            lTit.DataMulta = DataBB(JSONTexto(j, QStringLiteral("dataMultaTitulo")));
            lTit.DataProtesto = DataBB(JSONTexto(j, QStringLiteral("dataProtestoTituloCobranca")));
            lTit.ValorAtual = JSONNumero(j, QStringLiteral("valorAtualTituloCobranca"));
            lTit.ValorPago = JSONMoeda(j, QStringLiteral("valorPagoSacado"));
            lTit.ValorRecebido = JSONMoeda(j, QStringLiteral("valorCreditoCedente"));
            lTit.ValorMoraJuros = JSONMoeda(j, QStringLiteral("valorJuroMoraRecebido"));
            lTit.ValorDesconto = JSONMoeda(j, QStringLiteral("valorDescontoUtilizado"));
            lTit.ValorOutrosCreditos = JSONMoeda(j, QStringLiteral("valorOutroRecebido"));
            lTit.ValorIOF = JSONMoeda(j, QStringLiteral("valorImpostoSobreOprFinanceirasRecebidoTitulo"));
            lTit.ValorAbatimento = JSONMoeda(j, QStringLiteral("valorAbatimentoTotal"));
            lTit.valorAbatimentoTituloCobranca = JSONMoeda(j, QStringLiteral("valorAbatimentoTituloCobranca"));
            lTit.MultaValorFixo = true;
            lTit.PercentualMulta = JSONNumero(j, QStringLiteral("valorMultaRecebido"));
            lTit.EstadoTituloCobranca =
                TipoBaixa(int(JSONInteiro(j, QStringLiteral("codigoTipoBaixaTitulo"))), lTit.EstadoTituloCobranca);
            lTit.CodigoOcorrenciaCartorio = QString::number(JSONInteiro(j, QStringLiteral("codigoOcorrenciaCartorio"), 0, std::numeric_limits<qint64>::max()));
            lTit.Sacado.NomeSacado = JSONTexto(j, QStringLiteral("nomeSacadoCobranca"));
            lTit.Sacado.Logradouro = JSONTexto(j, QStringLiteral("textoEnderecoSacadoCobranca"));
            lTit.Sacado.Bairro = JSONTexto(j, QStringLiteral("nomeBairroSacadoCobranca"));
            lTit.Sacado.Cidade = JSONTexto(j, QStringLiteral("nomeMunicipioSacadoCobranca"));
            break;
        }
        case tpPIXCriar:
        case tpPIXCancelar: LerPIXPlano(j, lTit); break;
        case tpPIXConsultar:
            lID.NossoNum = JSONTexto(j, QStringLiteral("id"));
            lTit.NossoNumero = lID.NossoNum;
            lTit.ValorDocumento = JSONMoeda(j, QStringLiteral("valorOriginalTituloCobranca"));
            lTit.DataRegistro = DataBB(JSONTexto(j, QStringLiteral("dataRegistroTituloCobranca")));
            LerPIXPlano(j, lTit);
            break;
        default: break;
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        return false;
    }
    return true;
}

bool TRetornoEnvio_BancoBrasil_API::LerListaRetorno()
{
    TDOZuBoletoRetornoWS *lPrimeiro = FDOZuBoleto->CriarRetornoWebNaLista();
    lPrimeiro->HTTPResultCode = FHTTPResultCode;
    lPrimeiro->JSONEnvio = FEnvWS;
    if (FDOZuTitulo)
        lPrimeiro->DadosRet.IDBoleto.NossoNum = FDOZuTitulo->NossoNumero();
    if (FRetWS.isEmpty()) {
        RejeicoesVazias(*lPrimeiro, FHTTPResultCode);
        return true;
    }
    const QJsonObject j = ObjetoDaResposta(FRetWS);
    try {
        lPrimeiro->JSON = FRetWS;
        if (j.value(QStringLiteral("erros")).isArray()) {
            for (const QJsonValue &v : JSONLista(j, QStringLiteral("erros"))) {
                const QJsonObject e = v.toObject();
                TDOZuBoletoRejeicao *r = lPrimeiro->CriarRejeicaoLista();
                r->Codigo = JSONTexto(e, QStringLiteral("codigoMensagem"));
                r->Versao = JSONTexto(e, QStringLiteral("versaoMensagem"));
                r->Mensagem = JSONTexto(e, QStringLiteral("textoMensagem"));
                r->Ocorrencia = JSONTexto(e, QStringLiteral("codigoRetorno"));
            }
        }
        if (!JSONTexto(j, QStringLiteral("error")).isEmpty()) {
            TDOZuBoletoRejeicao *r = lPrimeiro->CriarRejeicaoLista();
            r->Codigo = JSONTexto(j, QStringLiteral("statusCode"));
            r->Versao = JSONTexto(j, QStringLiteral("error"));
            r->Mensagem = JSONTexto(j, QStringLiteral("message"));
        }
        if (!lPrimeiro->ListaRejeicao().IsEmpty())
            return true;
        const QJsonArray lBoletos = JSONLista(j, QStringLiteral("boletos"));
        const bool lContinua = JSONTexto(j, QStringLiteral("indicadorContinuidade")) == QStringLiteral("S");
        const int lProximo = int(JSONInteiro(j, QStringLiteral("proximoIndice"), 0));
        for (qsizetype i = 0; i < lBoletos.size(); ++i) {
            TDOZuBoletoRetornoWS *r = i == 0 ? lPrimeiro : FDOZuBoleto->CriarRetornoWebNaLista();
            const QJsonObject b = lBoletos.at(i).toObject();
            r->indicadorContinuidade = lContinua;
            r->proximoIndice = lProximo;
            TDOZuBoletoIDBoleto &lID = r->DadosRet.IDBoleto;
            TDOZuBoletoTituloRet &lTit = r->DadosRet.TituloRet;
            lID.CodBarras.clear();
            lID.LinhaDig.clear();
            lID.URL.clear();
            lID.NossoNum = JSONTexto(b, QStringLiteral("numeroBoletoBB"));
            if (lID.NossoNum.isEmpty() && FDOZuTitulo)
                lID.NossoNum = FDOZuTitulo->NossoNumero();
            lTit.CodBarras = lID.CodBarras;
            lTit.LinhaDig = lID.LinhaDig;
            lTit.URL = lID.URL;
            lTit.NossoNumero = lID.NossoNum;
            lTit.NossoNumeroCorrespondente = TrataNossoNumero(lID.NossoNum);
            lTit.Vencimento = DataBB(JSONTexto(b, QStringLiteral("dataVencimento")));
            lTit.ValorDocumento = JSONMoeda(b, QStringLiteral("valorOriginal"));
            lTit.Carteira = SomenteNumeros(JSONTexto(b, QStringLiteral("carteiraConvenio")));
            lTit.Modalidade = int(JSONInteiro(b, QStringLiteral("variacaoCarteiraConvenio")));
            lTit.CodigoEstadoTituloCobranca = SomenteNumeros(JSONTexto(b, QStringLiteral("codigoEstadoTituloCobranca")));
            lTit.EstadoTituloCobranca = JSONTexto(b, QStringLiteral("estadoTituloCobranca"));
            lTit.Contrato = JSONTexto(b, QStringLiteral("contrato"));
            lTit.DataRegistro = DataBB(JSONTexto(b, QStringLiteral("dataRegistro")));
            lTit.DataMovimento = DataBB(JSONTexto(b, QStringLiteral("dataMovimento")));
            lTit.DataCredito = DataBB(JSONTexto(b, QStringLiteral("dataCredito")));
            lTit.DataBaixa = DataBB(JSONTexto(b, QStringLiteral("dataRecebimentoTitulo")));
            lTit.DataDesconto = DataBB(JSONTexto(b, QStringLiteral("dataDescontoTitulo")));
            lTit.DataDesconto2 = DataBB(JSONTexto(b, QStringLiteral("dataSegundoDescontoTitulo")));
            lTit.DataDesconto3 = DataBB(JSONTexto(b, QStringLiteral("dataTerceiroDescontoTitulo")));
            lTit.DataMulta = DataBB(JSONTexto(b, QStringLiteral("dataMultaTitulo")));
            lTit.DataProtesto = DataBB(JSONTexto(b, QStringLiteral("dataProtestoTituloCobranca")));
            lTit.ValorAtual = JSONNumero(b, QStringLiteral("valorAtual"));
            lTit.ValorPago = JSONMoeda(b, QStringLiteral("valorPago"));
        }
    } catch (const EDOZuBoletoValorForaDaFaixa &) {
        throw;  // a number out of range, said with its field
    } catch (const Exception &) {
        return false;
    }
    return true;
}
