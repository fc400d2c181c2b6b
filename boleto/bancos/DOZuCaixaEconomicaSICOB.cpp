/*
 * Derives the prefixed nosso número of each carteira and, from it, the check digit, the barcode's
 * free field and the CNAB 400 and CNAB 240 remittance records. MontarNossoNumeroPrefixado is the
 * base of the rest: its length, 10 or 15 characters, decides which free field is built. A header
 * call prepares the assignor's data in FArquivo, each title call fills FValores before its records
 * are built, and the trailer closes the file. The check digit methods share one fpModulo object,
 * so each sets it up again before using it.
 */
#include "boleto/bancos/DOZuCaixaEconomicaSICOB.h"

#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasCaixaEconomicaSICOB.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// Only the first three characters matter: "870123" qualifies, "087012" does not.
bool Convenio870(const QString &AConvenio) { return Inteiro(AConvenio.left(3)) == 870; }

}  // namespace

TDOZuCaixaEconomicaSICOB::TDOZuCaixaEconomicaSICOB(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpNumero = 104;
    fpDigito = 0;
    fpNome = QStringLiteral("Caixa Economica Federal");
    // No single size fits this bank; CalcularTamMaximoNossoNumero gives it by carteira and
    // agreement.
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 8;
    fpOrientacoesBanco.Clear();
    fpOrientacoesBanco.Add(QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) ") +
                           kQuebra +
                           QStringLiteral("Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 ") + kQuebra +
                           QStringLiteral("Ouvidoria: 0800 725 7474") + kQuebra +
                           QStringLiteral("     www.caixa.gov.br      "));
}

QString TDOZuCaixaEconomicaSICOB::GetLocalPagamento()
{
    return QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite");
}

int TDOZuCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &,
                                                           const QString &AConvenio)
{
    // Both conditions are needed for 15; an SR title under another agreement, or another carteira
    // under 870, gets 10.
    return Convenio870(AConvenio) && ACarteira == QLatin1StringView("SR") ? 15 : 10;
}

// --- numbers

QString TDOZuCaixaEconomicaSICOB::MontarNossoNumeroPrefixado(const TDOZuTitulo &ATitulo) const
{
    // Each form has a fixed length: 1 + 14 = 15 for electronic SR under agreement 870, and 10 for
    // the others. Taking the rightmost digits means a number that is too long loses its leading
    // ones.
    const QString N = SoDigitos(ATitulo.NossoNumero());
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    const QString lCarteira = ATitulo.Carteira();
    // The SR forms are filled with blanks, not zeros, as the bank's manual gives them.
    if (lCarteira == QLatin1StringView("SR"))
        return Convenio870(lCedente.Convenio()) && lCedente.TipoCarteira() == tctEletronica
                   ? u'8' + PadLeft(N.right(14), 14, u' ')
                   : QStringLiteral("82") + PadLeft(N.right(8), 8, u' ');
    // CS carries no prefix, so all ten places belong to the number: 123 gives "0000000123", where
    // an unlisted carteira gives "9000000123".
    if (lCarteira == QLatin1StringView("CS"))
        return PadLeft(N.right(10), 10, u'0');
    return u'9' + PadLeft(N.right(9), 9, u'0');
}

// Módulo 11, weights 9 down to 2 from the right: the remainder itself, 10 written 0.
QString TDOZuCaixaEconomicaSICOB::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The standard setup comes first and the weights after it, since this digit needs its own
    // weights and the object may hold another method's settings.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorInicial(9);
    fpModulo.SetMultiplicadorFinal(2);
    // Removes the blanks of a short SR number, so they do not enter the sum. Number 123 gives
    // "82123": 3x9 + 2x8 + 1x7 + 2x6 + 8x5 = 102, whose remainder by 11 is 3.
    fpModulo.SetDocumento(SoDigitos(MontarNossoNumeroPrefixado(ATitulo)));
    fpModulo.Calcular();
    return fpModulo.ModuloFinal() == 10 ? QStringLiteral("0") : QString::number(fpModulo.ModuloFinal());
}

QString TDOZuCaixaEconomicaSICOB::CalcularDVCedente(const TDOZuTitulo &ATitulo, bool AUsaAgencia)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    fpModulo.CalculoPadrao();
    // With the agency, the digit covers its last four characters and up to eleven of the code;
    // without it, only the last eight of the code.
    fpModulo.SetDocumento(AUsaAgencia ? lCedente.Agencia().right(4) + lCedente.CodigoCedente().right(11)
                                      : lCedente.CodigoCedente().right(8));
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

QString TDOZuCaixaEconomicaSICOB::CalcularDVAgenciaCedente(bool ACodigoCurto)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    fpModulo.CalculoPadrao();
    // Uses the agency as it stands, not its last four characters as CalcularDVCedente does, and
    // pads the code's last eight to 8 or 12 places. The two widths can give different digits, so
    // both are kept in FArquivo.
    fpModulo.SetDocumento(lCedente.Agencia() + PadLeft(lCedente.CodigoCedente().right(8), ACodigoCurto ? 8 : 12, u'0'));
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

int TDOZuCaixaEconomicaSICOB::CarteiraToCodigo(const QString &ACarteira)
{
    if (ACarteira == QLatin1StringView("CR"))
        return 12;
    if (ACarteira == QLatin1StringView("SR"))
        return 14;
    if (ACarteira == QLatin1StringView("DE"))
        return 41;
    // CS and any unlisted carteira end here, and the CNAB 400 detail then writes zeros for the
    // number.
    return 11;
}

QString TDOZuCaixaEconomicaSICOB::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return MontarNossoNumeroPrefixado(ATitulo) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuCaixaEconomicaSICOB::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    const QString &K = lCedente.CodigoCedente();
    // A code "12345678901" in agency "1234" gives "1234.123.45678901-" and the digit taken over
    // agency and code. The qMax keeps the start at zero when the code has fewer than eleven
    // characters.
    return lCedente.Agencia().right(4) + u'.' + K.mid(qMax<qsizetype>(K.size() - 11, 0), 3) + u'.' + K.right(8) + u'-' +
           CalcularDVCedente(ATitulo, true);
}

// A blank of a short SR number reaches the free field: the base refuses the barcode then.
QString TDOZuCaixaEconomicaSICOB::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    const QString P = MontarNossoNumeroPrefixado(ATitulo);
    const QString K11 = PadLeft(lCedente.CodigoCedente().right(11), 11, u'0');
    const QString A4 = lCedente.Agencia().right(4);
    // Both forms fill the 25 places of the free field. A 10-character number gives 10 + 4 + 11;
    // the 15-character one gives 5 + 4 + 2 + 14, its leading 8 being dropped by right(14).
    return P.size() <= 11 ? P + A4 + K11 : K11.right(5) + A4 + QStringLiteral("87") + P.right(14);
}

// --- occurrence tables

TDOZuTipoOcorrencia TDOZuCaixaEconomicaSICOB::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table follows the remittance layout set on the boleto, and the code is searched as text
    // of at least two digits, 6 as "06".
    return TabelasCaixaEconomicaSICOB::Ocorrencias(Boleto().LayoutRemessa() == c240)
        .Membro(QString::number(ACodOcorrencia).rightJustified(2, u'0'));
}

QString TDOZuCaixaEconomicaSICOB::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasCaixaEconomicaSICOB::Ocorrencias(Boleto().LayoutRemessa() == c240).Codigo(ATipoOcorrencia);
}

QString TDOZuCaixaEconomicaSICOB::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Passing through a number and back brings the code to the two-digit text by which
    // descriptions are looked up.
    const int lCodigo = Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia));
    return TabelasCaixaEconomicaSICOB::Ocorrencias(Boleto().LayoutRemessa() == c240)
        .Texto(QString::number(lCodigo).rightJustified(2, u'0'));
}

QString TDOZuCaixaEconomicaSICOB::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasCaixaEconomicaSICOB::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuCaixaEconomicaSICOB::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return TabelasCaixaEconomicaSICOB::OcorrenciasRemessa().Membro(QString::number(ACodOcorrencia).rightJustified(2, u'0'));
}

// --- remittances

void TDOZuCaixaEconomicaSICOB::PrepararArquivo()
{
    const TDOZuBoleto &lBoleto = Boleto();
    const TDOZuCedente &lCedente = lBoleto.Cedente();
    TArquivo a;
    a.Codigo8 = lCedente.CodigoCedente().right(8);
    a.Agencia4 = SoDigitos(lCedente.Agencia().right(4));
    // Both digits need only the assignor, so they are ready even when the boleto has no titles
    // yet.
    a.DVAgenciaCurto = CalcularDVAgenciaCedente(true);
    a.DVAgenciaLongo = CalcularDVAgenciaCedente(false);
    // The beneficiary's digits reach it through a title: the first one's.
    if (lBoleto.ListadeBoletos().Count() > 0) {
        // With an empty list, CodigoCedente stays empty, and the title methods then take the data
        // as not prepared and run this again.
        const TDOZuTitulo &lPrimeiro = *lBoleto.ListadeBoletos().GetObject(0);
        a.CodigoCedente = SoDigitos(MontarCampoCodigoCedente(lPrimeiro));
        a.DVComAgencia = CalcularDVCedente(lPrimeiro, true);
        a.DVSemAgencia = CalcularDVCedente(lPrimeiro, false);
    }
    FArquivo = std::move(a);
}

void TDOZuCaixaEconomicaSICOB::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Run at every header, so a new file does not inherit the assignor data of the previous one.
    PrepararArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuCaixaEconomicaSICOB::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    if (FArquivo.CodigoCedente.isEmpty())
        PrepararArquivo();
    TValores v;
    // Decides whether the title's own number goes into the record. SR and DE send it always, CR
    // only when the client issues the slip; in the remaining cases number and digit stay empty at
    // this point.
    switch (CarteiraToCodigo(ATitulo.Carteira())) {
    case 12:
        if (Boleto().Cedente().ResponEmissao() != tbCliEmite)
            break;
        [[fallthrough]];
    case 14:
    case 41:
        v.NossoNumero = MontarNossoNumeroPrefixado(ATitulo);
        v.Digito = CalcularDigitoVerificador(ATitulo);
        break;
    default: break;
    }
    // A number left out is written as ten zeros, while its check digit stays empty.
    if (v.NossoNumero.isEmpty())
        v.NossoNumero = QString(10, u'0');
    v.Movimento = TabelasCaixaEconomicaSICOB::Movimentos400().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = TabelasCaixaEconomicaSICOB::Especies400().CodigoDoTexto(ATitulo.EspecieDoc());
    // Without a protest the bank's instruction 07 (do not protest) is written.
    if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento()) {
        v.Instrucao1 = ATitulo.Instrucao1().trimmed();
        v.DiasProtesto = QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto()));
    } else {
        v.Instrucao1 = QStringLiteral("07");
        v.DiasProtesto = QStringLiteral("00");
    }
    FValores = std::move(v);
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

QString TDOZuCaixaEconomicaSICOB::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // The segment count lasts for one batch and is carried from title to title, so it has to start
    // from zero here.
    FSegmentos = 0;
    PrepararArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::HeaderArquivo, TTipoRegistroCnab::HeaderLote}, c);
}

QString TDOZuCaixaEconomicaSICOB::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    if (FArquivo.CodigoCedente.isEmpty())
        PrepararArquivo();
    TValores v;
    // The "8" form's sixteen characters keep their first eleven, as the bank's layout has it.
    v.NossoNumero = (MontarNossoNumeroPrefixado(ATitulo) + CalcularDigitoVerificador(ATitulo)).left(11);
    v.Movimento = TabelasCaixaEconomicaSICOB::Movimentos240().Codigo(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = TabelasCaixaEconomicaSICOB::Especies240().CodigoDoTexto(ATitulo.EspecieDoc());
    // Stored before the context is used, because the segments take these values through this
    // object.
    FValores = std::move(v);

    TContextoBoleto c(*this, &ATitulo);
    // Carries on from the previous title's count; the line after the records stores the new one,
    // without which each title would start again from the same count.
    c.SegmentosLote = FSegmentos;
    // Each title yields these three segments, with or without a fine, and they come back as a
    // single text.
    const QString lTexto = MontarRegistros(
        LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ, TTipoRegistroCnab::SegmentoR}, c);
    FSegmentos = c.SegmentosLote;
    return lTexto;
}

QString TDOZuCaixaEconomicaSICOB::GerarRegistroTrailler240(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    FSegmentos = 0;
    TContextoBoleto c(*this);
    // The line count comes from the list passed in, so the header and title texts must already be
    // in it.
    c.Linhas = ARemessa.Count();
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::TrailerLote, TTipoRegistroCnab::TrailerArquivo}, c);
}
