/*
 * Supplies the rules of bank 748: the nosso número and its digit, the barcode's free field, the
 * discount, mora and fine codes, the remittance file name, and the CNAB 400 and CNAB 240
 * remittance records. A header loads the assignor's data into FArquivo, each title passes through
 * PrepararTitulo, which fills FValores, and the records are then built through a context pointing
 * back at this object. The trailer clears FArquivo so the next file reads the assignor again. In
 * CNAB 240 the segment counter and the records-per-title figure also carry over from call to call,
 * so the order header, titles, trailer matters. Many codes differ between the two layouts and are
 * chosen by Cnab240().
 */
#include "boleto/bancos/DOZuBancoSicredi.h"

#include <QFileInfo>

#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoSicredi.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// Tests unaccented letters only; digits, punctuation and an empty text give false.
bool TemLetra(const QString &ATexto)
{
    return std::any_of(ATexto.begin(), ATexto.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
}

// Módulo 11 with weights 2 to 9 from the right: 11 - r, or 0 when r is 0 or 1.
QString DigitoModulo11(TDOZuCalcDigito &AModulo, const QString &ADocumento)
{
    // The calculator belongs to the caller and is shared between calculations, so it is configured
    // again on each call before the document is set.
    AModulo.CalculoPadrao();
    AModulo.SetMultiplicadorFinal(9);
    AModulo.SetDocumento(ADocumento);
    AModulo.Calcular();
    return QString::number(AModulo.DigitoFinal());
}

// The month of a remittance name: its digit, or O, N and D for the last three.
QChar LetraDoMes(int AMes) { return AMes <= 9 ? QChar(u'0' + AMes) : QChar(u"OND"[AMes - 10]); }

}  // namespace

TDOZuBancoSicredi::TDOZuBancoSicredi(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 10;
    fpNome = QStringLiteral("Sicredi");
    fpNumero = 748;
    fpTamanhoMaximoNossoNum = 5;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 1;
    // Letters and digits are both accepted because CNAB 400 writes letters and CNAB 240 digits;
    // the two DefineCodigoMora methods convert a title's code to the layout in use.
    fpCodigosMoraAceitos = QStringLiteral("ABC0123");
    fpCodigosGeracaoAceitos = QStringLiteral("023456789");
    fpLayoutVersaoArquivo = 81;
    fpLayoutVersaoLote = 40;
}

// The remittance layout set on the boleto also decides which tables the occurrence and motive
// lookups use.
bool TDOZuBancoSicredi::Cnab240() const { return Boleto().LayoutRemessa() == c240; }

QString TDOZuBancoSicredi::GetLocalPagamento()
{
    return QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do %1").arg(fpNome);
}

// --- numbers

QString TDOZuBancoSicredi::DefinePosto(const TDOZuCedente &ACedente)
{
    // AgenciaDigito supplies the posto; one containing a letter cannot enter a numeric field and
    // becomes "00".
    return TemLetra(ACedente.AgenciaDigito()) ? QStringLiteral("00") : ACedente.AgenciaDigito();
}

// Gives the two-digit year followed by the generation code: a document dated 2024 with code 2
// gives 242.
QString TDOZuBancoSicredi::AnoEByte(const TDOZuTitulo &ATitulo) const
{
    const QString lGeracao = ATitulo.CodigoGeracao();
    // When the bank issues, a three-character code already fills the year and byte positions and
    // is used whole.
    if (Boleto().Cedente().ResponEmissao() == tbBancoEmite && lGeracao.size() == 3)
        return lGeracao;
    // Without a document date there is no year to take, so 99 stands in its place.
    if (ATitulo.DataDocumento() == 0)
        return QStringLiteral("99") + lGeracao;
    int lAno = 0, lMes = 0, lDia = 0;
    DecodeDate(ATitulo.DataDocumento(), lAno, lMes, lDia);
    // The last two digits of the year come out separately: for 2024, 202 mod 10 is 2 and 2024 mod
    // 10 is 4.
    const char16_t lDois[2] = {char16_t(u'0' + lAno / 10 % 10), char16_t(u'0' + lAno % 10)};
    return QString(reinterpret_cast<const QChar *>(lDois), 2) + lGeracao;
}

QString TDOZuBancoSicredi::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // The order of the pieces is part of the calculation. Agency 0100, posto 01, code 00001, year
    // and byte 242 and number 00002 form 0100010000124200002; its weighted sum is 80, the
    // remainder 3 and the digit 8.
    return DigitoModulo11(fpModulo, c.Agencia() + PadLeft(SoDigitos(DefinePosto(c)), 2, u'0') +
                                        PadLeft(c.CodigoCedente(), 5, u'0') + AnoEByte(ATitulo) +
                                        ATitulo.NossoNumero().right(5));
}

QString TDOZuBancoSicredi::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    const QString lNumero = ATitulo.NossoNumero().trimmed();
    // A bank-issued title the bank has not numbered yet has no number to print.
    if (Boleto().Cedente().ResponEmissao() == tbBancoEmite &&
        (lNumero.isEmpty() || lNumero == QLatin1StringView("00000")))
        return QString();
    const QString lAnoEByte = AnoEByte(ATitulo);
    // The same title prints as 24/200002-8. Other methods strip the separators from this text to
    // get the nine digits, so a change of format reaches the barcode and the remittances.
    return lAnoEByte.left(2) + u'/' + lAnoEByte.mid(2) + ATitulo.NossoNumero().right(5) + u'-' +
           CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoSicredi::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = ATitulo.DOZuBoleto()->Cedente();
    // Unlike DefinePosto, this keeps the digits of a posto that contains a letter instead of
    // replacing it with zeros.
    return c.Agencia() + u'.' + PadLeft(SoDigitos(c.AgenciaDigito()), 2, u'0') + u'.' +
           PadLeft(c.CodigoCedente(), 5, u'0');
}

// Adds up to 25 digits for a numbered title: modality, a fixed 1, nine of number, four of agency,
// two of posto, five of code, a fixed 10 and a final digit calculated over the 24 before it.
QString TDOZuBancoSicredi::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    const QString lModalidade = c.Modalidade().trimmed();
    // Just the first character of the modality is used, and a blank one counts as 1.
    const QString lCampo = (lModalidade.isEmpty() ? QStringLiteral("1") : lModalidade.left(1)) + u'1' +
                           SoDigitos(MontarCampoNossoNumero(ATitulo)) + PadLeft(SoDigitos(c.Agencia()), 4, u'0') +
                           PadLeft(SoDigitos(DefinePosto(c)), 2, u'0') + PadLeft(SoDigitos(c.CodigoCedente()), 5, u'0') +
                           QStringLiteral("10");
    return lCampo + DigitoModulo11(fpModulo, lCampo);
}

QString TDOZuBancoSicredi::TipoDescontoToString(TDOZuTipoDesconto AValue)
{
    if (Cnab240())
        return TDOZuBancoClass::TipoDescontoToString(AValue);
    // CNAB 400 separates percentage (B) from amount (A); a title without a discount also gets A.
    return AValue == tdPercentualAteDataInformada || AValue == tdPercentualSobreValorNominalDiaCorrido ||
                   AValue == tdPercentualSobreValorNominalDiaUtil
               ? QStringLiteral("B")
               : QStringLiteral("A");
}

QString TDOZuBancoSicredi::DefineDataDesconto(const TDOZuTitulo &ATitulo, const QString &AFormat)
{
    // Other discount types do not depend on a limit date, so they get zeros even if the title has
    // one.
    const bool lTipo = ATitulo.TipoDesconto() == tdValorFixoAteDataInformada ||
                       ATitulo.TipoDesconto() == tdPercentualAteDataInformada;
    if (ATitulo.ValorDesconto() > Currency() && ATitulo.DataDesconto() != 0 && lTipo)
        return FormatDateTime(AFormat, ATitulo.DataDesconto());
    // The zeros take the length of the format, so ddmmyy gives 000000 and the field keeps its
    // width.
    return QString(AFormat.size(), u'0');
}

QString TDOZuBancoSicredi::DefineTipoMulta(const TDOZuTitulo &ATitulo)
{
    // A title without a fine gets B, the percentage code.
    return ATitulo.PercentualMulta() > 0 && ATitulo.MultaValorFixo() ? QStringLiteral("A") : QStringLiteral("B");
}

QString TDOZuBancoSicredi::DefineCodigoMora400(const TDOZuTitulo &ATitulo)
{
    QString m = ATitulo.CodigoMora();
    // Turns 1 into A and 2 into B by character code, 1 + 64 being 65. The empty test is needed
    // because every string contains the empty one.
    if (!m.isEmpty() && QStringLiteral("12").contains(m))
        m = QChar(char16_t(m.toInt() + 64));
    if (!m.isEmpty() && QStringLiteral("ABC").contains(m))
        return m;
    // Reached when the title has no usable code; the kind of interest decides, and kinds not
    // listed count as a daily amount.
    switch (ATitulo.CodigoMoraJuros()) {
    case cjTaxaMensal: return QStringLiteral("C");
    case cjTaxaDiaria: return QStringLiteral("B");
    default: return QStringLiteral("A");
    }
}

QString TDOZuBancoSicredi::DefineCodigoMora240(const TDOZuTitulo &ATitulo)
{
    const QString m = ATitulo.CodigoMora();
    if (!m.isEmpty()) {
        // CNAB 240 takes 1 for a daily amount and 2 for a rate, so both B and C become 2. Codes
        // that are not letters of this set pass through unchanged.
        if (m == QLatin1StringView("A"))
            return QStringLiteral("1");
        return QStringLiteral("BC").contains(m) ? QStringLiteral("2") : m;
    }
    if (ATitulo.ValorMoraJuros() > 0)
        return ATitulo.CodigoMoraJuros() == cjTaxaMensal || ATitulo.CodigoMoraJuros() == cjValorMensal
                   ? QStringLiteral("2")
                   : QStringLiteral("1");
    // No code and no interest: 3 tells the bank that none is charged.
    return QStringLiteral("3");
}

// Spreads monthly interest over a fixed 30 days, whatever the month: 30.00 a month gives 1.00 a
// day. A monthly rate is divided the same way and remains a percentage.
double TDOZuBancoSicredi::CalcularValorMoraDia(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.CodigoMoraJuros()) {
    case cjTaxaMensal:
    case cjValorMensal: return ATitulo.ValorMoraJuros() / 30;
    case cjIsento: return 0;
    default: return ATitulo.ValorMoraJuros();
    }
}

// PercentualMulta holds an amount when MultaValorFixo is set and a percentage otherwise. A 2
// percent fine on 200.00 gives 4.00.
double TDOZuBancoSicredi::CalcularValorMulta(const TDOZuTitulo &ATitulo)
{
    return ATitulo.MultaValorFixo() ? ATitulo.PercentualMulta()
                                    : ATitulo.ValorDocumento().ToDouble() * ATitulo.PercentualMulta() / 100;
}

// The inverse of CalcularValorMulta: a fixed 4.00 on 200.00 gives 2 percent. A document value of
// zero returns 0 to avoid the division.
double TDOZuBancoSicredi::CalcularPercentualMulta(const TDOZuTitulo &ATitulo)
{
    if (!ATitulo.MultaValorFixo())
        return ATitulo.PercentualMulta();
    const double lValor = ATitulo.ValorDocumento().ToDouble();
    return lValor > 0 ? ATitulo.PercentualMulta() / lValor * 100 : 0;
}

QString TDOZuBancoSicredi::EspecieLetra400(const QString &AEspecie)
{
    return TabelasBancoSicredi::EspecieLetra400(AEspecie);
}

QString TDOZuBancoSicredi::TipoCobranca400() const
{
    // Modality 1 gives A and the others C; PrepararArquivo keeps the answer in FArquivo.TipoA for
    // the whole file.
    return LerInteiroCnab(Boleto().Cedente().Modalidade(), 1) == 1 ? QStringLiteral("A") : QStringLiteral("C");
}

// Code, month letter and day; then .crm, .rm1 to .rm9, .m10 to .m99 and .100 to .999 while
// the name is taken (the component then creates the file exclusively).
QString TDOZuBancoSicredi::CalcularNomeArquivoRemessa()
{
    ExigirLayoutCnab(QStringLiteral("Arquivo de remessa"));
    const TDOZuBoleto &b = Boleto();
    // A name set by the user is returned as it is, without checking whether the file exists.
    if (!b.NomeArqRemessa().isEmpty())
        return CaminhoNaPasta(b.DirArqRemessa(), b.NomeArqRemessa());
    int lAno = 0, lMes = 0, lDia = 0;
    DecodeDate(b.Agora(), lAno, lMes, lDia);
    // Code 12345 on 7 October gives 12345O07, so names repeat from year to year if old files stay
    // in the folder.
    const QString lBase = CaminhoNaPasta(b.DirArqRemessa(), PadLeft(b.Cedente().CodigoCedente(), 5, u'0').left(5) +
                                                                LetraDoMes(lMes) + PadLeft(QString::number(lDia), 2, u'0'));
    for (int n = 0; n <= 999; ++n) {
        // The prefix shortens as the number grows so the extension stays at three characters:
        // .rm5, .m42, .123.
        const QString lExtensao = n == 0 ? QStringLiteral(".crm")
                                  : n <= 9 ? QStringLiteral(".rm")
                                  : n <= 99 ? QStringLiteral(".m")
                                            : QStringLiteral(".");
        const QString lCaminho = lBase + lExtensao + (n == 0 ? QString() : QString::number(n));
        if (!QFileInfo::exists(lCaminho))
            return lCaminho;
    }
    // Reached after all 1000 names for the day were found on disk.
    throw EDOZuBoleto(QStringLiteral("Todos os nomes de arquivo de remessa do dia já existem em %1").arg(b.DirArqRemessa()));
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoSicredi::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The same number can mean different things in the two layouts, so the layout goes along with
    // the code.
    return TabelasBancoSicredi::CodOcorrenciaToTipo(ACodOcorrencia, Cnab240());
}

QString TDOZuBancoSicredi::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoSicredi::TipoOcorrenciaToCod(ATipoOcorrencia, Cnab240());
}

QString TDOZuBancoSicredi::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The code and its text must come from the same layout, so both lookups receive the same flag.
    return TabelasBancoSicredi::DescricaoOcorrencia(Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia)), Cnab240());
}

QString TDOZuBancoSicredi::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    return TabelasBancoSicredi::DescricaoMotivo(ATipoOcorrencia, ACodMotivo, Cnab240());
}

QString TDOZuBancoSicredi::CompOcorrenciaOutrosDadosToDescricao(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia)
{
    return TabelasBancoSicredi::Complementos().TextoDoMembro(ACompOcorrencia);
}

QString TDOZuBancoSicredi::CompOcorrenciaOutrosDadosToCodigo(TDOZuComplementoOcorrenciaOutrosDados ACompOcorrencia)
{
    return TabelasBancoSicredi::Complementos().Codigo(ACompOcorrencia);
}

TDOZuTipoOcorrencia TDOZuBancoSicredi::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // Uses the CNAB 400 table whatever layout is configured.
    return ComDoisDigitos(ACodOcorrencia,
                          [](QStringView ACodigo) { return TabelasBancoSicredi::MovimentosLidos400().Membro(ACodigo); });
}

// --- remittances

void TDOZuBancoSicredi::PrepararArquivo()
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Filled in a local value and moved in at the end, so an exception midway leaves the previous
    // FArquivo whole.
    TArquivo a;
    // An assignor neither individual nor company is written as 9.
    a.Tipo = c.TipoInscricao() == pFisica ? QStringLiteral("1") : c.TipoInscricao() == pJuridica ? QStringLiteral("2")
                                                                                               : QStringLiteral("9");
    a.Agencia = SoDigitos(c.Agencia());
    a.Conta = SoDigitos(c.Conta());
    a.Codigo = c.CodigoCedente();
    a.Documento = LetrasEDigitos(c.CNPJCPF());
    // A registered PIX key adds one more record to each title in either layout.
    a.Pix = !c.PIX().Chave().isEmpty();
    a.TipoA = TipoCobranca400() == QLatin1StringView("A");
    // The date is fixed once, so all records of a file agree even if generation passes midnight.
    a.Hoje = FormatDateTime(QStringLiteral("yyyymmdd"), Boleto().Agora());
    FArquivo = std::move(a);
}

// FValores is reused rather than emptied, since Movimento and Especie are kept from title to
// title. A field added to it must therefore be assigned on each call, or it would show the
// previous title's value.
void TDOZuBancoSicredi::PrepararTitulo(const TDOZuTitulo &ATitulo)
{
    TValores &v = FValores;
    const bool l240 = Cnab240();
    v.NossoNumero = SoDigitos(MontarCampoNossoNumero(ATitulo));
    // The title's own reference comes first, then the document number, padded with spaces to 10
    // positions.
    v.SeuNumero = PadRight(ATitulo.SeuNumero().isEmpty() ? ATitulo.NumeroDocumento() : ATitulo.SeuNumero(), 10, u' ');
    // Most titles of a file share their movement and kind: each is looked up when it changes.
    const TDOZuTipoOcorrencia lTipo = ATitulo.OcorrenciaOriginal().Tipo();
    // A change of layout must force a new lookup even for the same type, because each layout has
    // its own table.
    if (!FValoresDoLayout || l240 != FValores240 || lTipo != FUltimoTipo) {
        v.Movimento = l240 ? TabelasBancoSicredi::MovimentosRemessa240().Codigo(lTipo)
                           : TabelasBancoSicredi::MovimentosRemessa400().Codigo(lTipo);
        FUltimoTipo = lTipo;
    }
    if (!FValoresDoLayout || l240 != FValores240 || ATitulo.EspecieDoc() != FUltimaEspecie) {
        FUltimaEspecie = ATitulo.EspecieDoc();
        v.Especie = l240 ? TabelasBancoSicredi::Especie240(FUltimaEspecie) : EspecieLetra400(FUltimaEspecie);
    }
    // Updated after both lookups, as each of them tests the layout of the title before.
    FValoresDoLayout = true;
    FValores240 = l240;
    v.CodigoMora = l240 ? DefineCodigoMora240(ATitulo) : DefineCodigoMora400(ATitulo).trimmed();
    v.MoraDia = CalcularValorMoraDia(ATitulo);
    v.PercentualMulta = CalcularPercentualMulta(ATitulo);
    v.ValorMulta = CalcularValorMulta(ATitulo);
    const TDateTime lVencimento = ATitulo.Vencimento();
    // Days counted from the due date in two positions: five days give 05.
    const auto lDias = [&](TDateTime AData) {
        return PadLeft(QString::number(DaysBetween(lVencimento, AData)), 2, u'0').left(2);
    };
    if (l240) {
        // Code 3 with 00 days stays when neither date qualifies.
        QString lCodigo = QStringLiteral("3"), lDiasProtesto = QStringLiteral("00");
        // Protest wins when both dates qualify. Due on the 10th and protested on the 15th, the
        // field becomes 105: code 1 and five days.
        if (ATitulo.DataProtesto() != 0 && ATitulo.DataProtesto() > lVencimento) {
            lCodigo = QStringLiteral("1");
            lDiasProtesto = lDias(ATitulo.DataProtesto());
        } else if (ATitulo.DataNegativacao() != 0 && ATitulo.DataNegativacao() >= lVencimento + 3) {
            lCodigo = QStringLiteral("8");
            lDiasProtesto = lDias(ATitulo.DataNegativacao());
        }
        // These two movements change the code alone; the days worked out above remain.
        if (v.Movimento == QLatin1StringView("75") || v.Movimento == QLatin1StringView("76"))
            lCodigo = QStringLiteral("9");
        v.Protesto = lCodigo + lDiasProtesto;
    } else {
        // CNAB 400 has two separate fields, so protest and negativation can both be present. Each
        // needs a date at least three days after the due date: due on the 10th, the 15th gives
        // 0605 and the 12th gives 0000.
        const auto lInstrucao = [&](TDateTime AData) {
            return AData != 0 && AData >= lVencimento + 3 ? QStringLiteral("06") + lDias(AData) : QStringLiteral("0000");
        };
        v.Protesto = lInstrucao(ATitulo.DataProtesto());
        v.Negativacao = lInstrucao(ATitulo.DataNegativacao());
    }
}

void TDOZuBancoSicredi::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Read here so that each file starts from the assignor's current data.
    PrepararArquivo();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoSicredi::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Document and code both empty mean FArquivo was cleared by a trailer or never loaded, so a
    // title generated without a header still finds its data.
    if (FArquivo.Documento.isEmpty() && FArquivo.Codigo.isEmpty())
        PrepararArquivo();
    PrepararTitulo(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    const auto lAcrescentar = [&](TTipoRegistroCnab ATipo) {
        // Counted again for each record, because every addition moves the next one down a line.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(ATipo), c));
    };
    lAcrescentar(TTipoRegistroCnab::Detalhe1);
    // A write-off request carries no message record, even when the title has messages.
    if (ATitulo.Mensagem().Count() > 0 && ATitulo.OcorrenciaOriginal().Tipo() != toRemessaBaixar)
        lAcrescentar(TTipoRegistroCnab::Detalhe2);
    const int lInformativo = ATitulo.Informativo().Count();
    // Two information records share one table: the context's SegmentosLote says which.
    for (int lRegistro = 0; lRegistro < 2 && lInformativo > lRegistro * 4; ++lRegistro) {
        c.SegmentosLote = lRegistro;
        lAcrescentar(TTipoRegistroCnab::Detalhe5);
    }
    const TDOZuSacadoAvalista &a = ATitulo.Sacado().SacadoAvalista();
    // The guarantor's record goes out only with all six fields filled; one blank field drops it
    // entirely.
    if (!a.NomeAvalista().trimmed().isEmpty() && !a.CNPJCPF().trimmed().isEmpty() && !a.Logradouro().trimmed().isEmpty() &&
        !a.CEP().trimmed().isEmpty() && !a.UF().trimmed().isEmpty() && !a.Cidade().trimmed().isEmpty())
        lAcrescentar(TTipoRegistroCnab::Detalhe3);
    // The second discount needs both an amount and a date.
    if (ATitulo.ValorDesconto2() > Currency() && ATitulo.DataDesconto2() != 0)
        lAcrescentar(TTipoRegistroCnab::Detalhe7);
    if (FArquivo.Pix)
        lAcrescentar(TTipoRegistroCnab::Detalhe4);
}

void TDOZuBancoSicredi::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
    // Forgetting the assignor here makes the next header or title load it again.
    FArquivo = {};
}

QString TDOZuBancoSicredi::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararArquivo();
    // Segment numbering restarts with each file.
    FSegmentos = 0;
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    // The two headers form one text without a final line break. The trailer's count relies on this
    // text occupying a single entry of the list.
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderArquivo), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderLote), c);
}

QString TDOZuBancoSicredi::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    if (FArquivo.Documento.isEmpty() && FArquivo.Codigo.isEmpty())
        PrepararArquivo();
    PrepararTitulo(ATitulo);
    // The trailer multiplies by this figure, so it must match the number of segments built below.
    fpQtdRegsCobranca = FArquivo.Pix ? 4 : 3;
    const TLayoutCnabBoleto &lLayout = FArquivo.Pix ? LayoutCnab240Pix() : LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    c.SegmentosLote = FSegmentos;
    QString lTexto;
    // Room for 240 characters and a line break per segment: 968 for four.
    lTexto.reserve(fpQtdRegsCobranca * (240 + 2));
    for (const TTipoRegistroCnab t : {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ,
                                      TTipoRegistroCnab::SegmentoR, TTipoRegistroCnab::SegmentoY}) {
        // Leaves before the separator is added, so a title without PIX does not end in a line
        // break.
        if (t == TTipoRegistroCnab::SegmentoY && !FArquivo.Pix)
            break;
        if (!lTexto.isEmpty())
            lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(t), c, lTexto);
    }
    // Stores the advanced counter for the next title, which continues the numbering.
    FSegmentos = c.SegmentosLote;
    return lTexto;
}

QString TDOZuBancoSicredi::GerarRegistroTrailler240(TStringList &ARemessa)
{
    // Expects one entry for the header and one per title. With the header and five titles there
    // are six entries, so 5 titles times 3 segments make 15 records, or 20 with PIX.
    const int lTitulos = ARemessa.Count() - 1;
    fpQtdRegsLote = lTitulos * fpQtdRegsCobranca;
    // Cleared before the records are built, so the next file starts afresh even if this trailer
    // fails.
    FSegmentos = 0;
    FArquivo = {};
    QString lTexto;
    try {
        ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
        TContextoBoleto c(*this);
        const TLayoutCnabBoleto &lLayout = LayoutCnab240();
        lTexto = MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerLote), c) + kQuebra +
                 MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerArquivo), c);
    } catch (...) {
        // The count is meant for this trailer alone and is zeroed on both the failing and the
        // normal path; the exception then goes on to the caller.
        fpQtdRegsLote = 0;
        throw;
    }
    fpQtdRegsLote = 0;
    return lTexto;
}
