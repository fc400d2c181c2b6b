/*
 * Turns a title into Santander's printed number, barcode free field and remittance records for
 * CNAB 400 and CNAB 240, and translates occurrence, kind and protest codes between the two
 * layouts' tables. Cnab240() picks the layout's variant in most code choices. Each transaction
 * writer first works out its values in a local TValores, then moves them into FValores, and only
 * then builds records, because the layout fields read them from there. Header, transactions and
 * trailer must be called in that order: the headers reset the running total or segment count, the
 * transactions add to it, and the trailer closes it.
 */
#include "boleto/bancos/DOZuBancoSantander.h"

#include <array>
#include <cmath>

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoSantander.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/LayoutPadraoBoleto.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// Goes between the records of one returned CNAB 240 text; nothing here adds a break after the last
// record.
const QString kQuebra = QStringLiteral("\r\n");

// AIndice counts from zero and must not be negative, since only the upper bound is tested. Past
// the last line the result is empty text, which lets callers ask for a fixed number of lines
// whatever the title has.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

// The account block of CNAB 240: the account's digits, which the nine-digit field
// zero-fills and refuses when more than nine of them are significant, then the digits of
// its check digit.
QString ContaNove(const TContextoBoleto &c) { return SoDigitos(c.Cedente().Conta()); }
QString DigitoConta(const TContextoBoleto &c) { return SoDigitos(c.Cedente().ContaDigito()); }
// Agency and check digit are joined before padding, so the zeros go in front of the agency: "123"
// with digit "4" becomes "01234", which GerarRegistroTransacao240 cuts into "0123" and "4". The
// cut relies on a one-character check digit.
QString BlocoAgencia(const TContextoBoleto &c)
{
    return PadLeft(SoDigitos(c.Cedente().Agencia()) + c.Cedente().AgenciaDigito(), 5, u'0');
}

}  // namespace

TDOZuBancoSantander::TDOZuBancoSantander(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpNumero = 33;
    fpDigito = 7;
    fpNome = QStringLiteral("BANCO SANTANDER");
    // Only the starting value: DefineNossoNumeroRetorno changes it to 13 or 12 while a return is
    // read.
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoCarteira = 3;
    fpTamanhoConta = 11;
    fpCodigosMoraAceitos = QStringLiteral("123456");
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = QStringLiteral("0");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 9;
    fpModuloMultiplicadorAtual = 0;
}

// Every layout other than c240 is handled as CNAB 400 by the callers of this test.
bool TDOZuBancoSantander::Cnab240() const { return Boleto().LayoutRemessa() == c240; }

// --- numbers

QString TDOZuBancoSantander::MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    const QString lNumero = ATitulo.NossoNumero();
    // CNAB 400 keeps the last seven digits: "123456789012" gives "6789012", and a short "123"
    // gives "0000123". CNAB 240 passes the number as the title holds it.
    return Cnab240() ? lNumero : PadLeft(lNumero.right(7), 7, u'0');
}

QString TDOZuBancoSantander::DigitoNossoNumero(const TDOZuTitulo &ATitulo) { return CalcularDigitoVerificador(ATitulo); }

// Feeds fpModulo directly instead of going through MontarDocumentoDigitoVerificador, so the layout
// in use cannot shorten the number. The final multiplier is set after CalculoPadrao so that the
// bank's own value is the one in force when Calcular runs.
QString TDOZuBancoSantander::DigitoNumeroInteiro(const TDOZuTitulo &ATitulo)
{
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(fpModuloMultiplicadorFinal);
    fpModulo.SetDocumento(PadLeft(ATitulo.NossoNumero(), 12, u'0'));
    fpModulo.Calcular();
    return FormatarDigitoVerificador();
}

QString TDOZuBancoSantander::CarteiraEfetiva(const QString &ACarteira)
{
    // Compared as a number, so "4" and "004" both give "102". Other portfolios come back exactly
    // as given.
    switch (Inteiro(ACarteira)) {
    case 4: return QStringLiteral("102");
    case 5: return QStringLiteral("101");
    case 6: return QStringLiteral("201");
    default: return ACarteira;
    }
}

// The printed number and the barcode carry the bank's digit over the whole number: the
// seven-digit rule of the CNAB 400 file field gives another digit from eight digits on, and a
// barcode with it cannot be paid.
QString TDOZuBancoSantander::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The space is for print only; DefineCampoLivreCodigoBarras strips it with SoDigitos. A number
    // 123 whose digit is 4 prints as "000000000123 4", or as "000000000123" under "V1".
    const QString lSufixo = Boleto().Configuracoes().WebService().VersaoDF() == QLatin1StringView("V1")
                                ? QString()
                                : u' ' + DigitoNumeroInteiro(ATitulo);
    return PadLeft(ATitulo.NossoNumero(), 12, u'0') + lSufixo;
}

QString TDOZuBancoSantander::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // The parts must add up to the 25 positions of a barcode's free field: 1 + 7 + 13 + 1 + 3. The
    // number with its digit fills the 13 exactly; under "V1" it has only 12 digits and gets one
    // more zero on the left.
    return QStringLiteral("9") + PadLeft(lCedente.CodigoCedente().trimmed(), 7, u'0') +
           PadLeft(SoDigitos(MontarCampoNossoNumero(ATitulo)), 13, u'0') + u'0' +
           PadLeft(lCedente.Modalidade().trimmed(), 3, u'0');
}

QString TDOZuBancoSantander::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    return lCedente.Agencia() + u'-' + lCedente.AgenciaDigito() + u'/' + lCedente.CodigoCedente();
}

QString TDOZuBancoSantander::DefineEspecieDoc(const TDOZuTitulo &ATitulo)
{
    const bool l240 = Cnab240();
    const QString lEspecie = ATitulo.EspecieDoc();
    // The title's kind is first looked up in the layout's table. When it is not there, CNAB 400
    // writes it unchanged, while CNAB 240 accepts it only if it is already one of the codes listed
    // below and otherwise throws.
    const QString lCodigo = TabelasBancoSantander::EspecieDoc(lEspecie.trimmed(), l240);
    if (!lCodigo.isEmpty())
        return lCodigo;
    if (!l240)
        return lEspecie;
    for (const char *c : {"02", "04", "12", "13", "17", "20", "97", "98"})
        if (lEspecie == QLatin1StringView(c))
            return lEspecie;
    throw Exception(QStringLiteral("Espécie de documento informada incorretamente!"));
}

QString TDOZuBancoSantander::CodEspecieDocToTipo(const QString &ACodigo)
{
    // Compared as a number, so leading zeros do not matter: "01" and "1" both give "DM".
    switch (Inteiro(ACodigo)) {
    case 1: return QStringLiteral("DM");
    case 2: return QStringLiteral("NP");
    case 3: return QStringLiteral("NS");
    case 5: return QStringLiteral("RC");
    case 6: return QStringLiteral("DS");
    case 7: return QStringLiteral("LS");
    case 8: return QStringLiteral("BDP");
    case 19: return QStringLiteral("BCC");
    default: return QString();
    }
}

QString TDOZuBancoSantander::DefineTipoSacado(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.Sacado().Pessoa()) {
    case pFisica: return QStringLiteral("01");
    case pJuridica: return QStringLiteral("02");
    case pOutras: return QStringLiteral("99");
    default: return QStringLiteral("00");
    }
}

QString TDOZuBancoSantander::DefineCaracTitulo(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.CaracTitulo()) {
    case tcVinculada:
    case tcDireta:
    case tcSimplesRapComReg: return QStringLiteral("5");
    case tcCaucionada: return QStringLiteral("3");
    case tcDescontada: return QStringLiteral("4");
    case tcCaucionadaRapComReg: return QStringLiteral("6");
    default: return QStringLiteral("1");
    }
}

QString TDOZuBancoSantander::DefineTipoDiasProtesto(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.TipoDiasProtesto()) {
    case diCorridos: return QStringLiteral("1");
    case diUteis: return QStringLiteral("2");
    default: return QStringLiteral("0");
    }
}

// Builds protest code, two-digit days and write-off code in that order. With a protest date, 5
// days, diUteis and both instructions empty, the result is "2" + "05" + "2" = "2052". A protest
// needs both the date and a positive number of days; one without the other counts as no protest.
QString TDOZuBancoSantander::Protesto240(const TDOZuTitulo &ATitulo) const
{
    // Most titles: no protest and the default write-off.
    if (!(ATitulo.DataProtesto() != 0 && ATitulo.DiasDeProtesto() > 0) && ATitulo.Instrucao2().trimmed().isEmpty())
        return QStringLiteral("0002");
    QString I1 = ATitulo.Instrucao1().trimmed();
    QString I2 = ATitulo.Instrucao2().trimmed();
    QString lDias;
    if (ATitulo.DataProtesto() != 0 && ATitulo.DiasDeProtesto() > 0) {
        // Instrucao1 is kept only when it is already a protest code of this layout. Anything else,
        // such as empty text or "06", is replaced by the code for the title's type of days.
        const bool lAceito = I1 == QLatin1StringView("0") || I1 == QLatin1StringView("1") ||
                             I1 == QLatin1StringView("2") || I1 == QLatin1StringView("3") ||
                             I1 == QLatin1StringView("9");
        // The cast is needed because DefineTipoDiasProtesto is not const; the version in this
        // class only reads the title.
        if (!lAceito)
            I1 = const_cast<TDOZuBancoSantander *>(this)->DefineTipoDiasProtesto(ATitulo);
        lDias = PadLeft(QString::number(ATitulo.DiasDeProtesto()), 2, u'0');
    } else {
        // Without a protest, whatever Instrucao1 held is dropped, so the code and the days agree.
        I1 = QStringLiteral("0");
        lDias = QStringLiteral("00");
    }
    // Here Instrucao2 is the write-off code, with or without a protest: empty becomes "2", and a
    // value outside "1" to "3", for example "06", stops the title with an exception.
    if (I2.isEmpty())
        I2 = QStringLiteral("2");
    else if (I2 != QLatin1StringView("1") && I2 != QLatin1StringView("2") && I2 != QLatin1StringView("3"))
        throw Exception(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    return I1 + lDias + I2;
}

QString TDOZuBancoSantander::Protesto400(const TDOZuTitulo &ATitulo, QString &AInstrucao1, QString &AInstrucao2) const
{
    AInstrucao1 = ATitulo.Instrucao1();
    AInstrucao2 = ATitulo.Instrucao2();
    // A protest counts only when its date falls after the due date. Due on the 10th and protested
    // on the 15th of the same month gives "05".
    if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento()) {
        const QString lDias = PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto())), 2, u'0');
        // The protest instruction "06" is added only if neither field has it. It takes the first
        // field when that is empty, otherwise it replaces the second: "02" and "04" become "02"
        // and "06". Only the output copies change, never the title.
        if (AInstrucao1.trimmed() != QLatin1StringView("06") && AInstrucao2.trimmed() != QLatin1StringView("06")) {
            if (AInstrucao1.trimmed().isEmpty())
                AInstrucao1 = QStringLiteral("06");
            else
                AInstrucao2 = QStringLiteral("06");
        }
        return lDias;
    }
    return QStringLiteral("00");
}

QString TDOZuBancoSantander::DefineCodigoProtesto(const TDOZuTitulo &ATitulo)
{
    if (Cnab240())
        return Protesto240(ATitulo);
    // Only the days are wanted here, so the derived instructions are discarded;
    // GerarRegistroTransacao400 calls Protesto400 itself to keep them.
    QString I1, I2;
    return Protesto400(ATitulo, I1, I2);
}

// Positions count from one, which is why DefineNossoNumeroRetorno subtracts one before calling
// mid.
int TDOZuBancoSantander::DefinePosicaoNossoNumeroRetorno() { return Cnab240() ? 41 : 63; }

QString TDOZuBancoSantander::DefineNossoNumeroRetorno(const QString &ARetorno)
{
    const int lTamanho = Boleto().LerNossoNumeroCompleto() ? 13 : 12;
    // Reading a line also changes the bank's maximum number length for later use. In CNAB 400 the
    // field is columns 63 to 75 when the complete number is read, and 63 to 74 otherwise.
    fpTamanhoMaximoNossoNum = lTamanho;
    return ARetorno.mid(DefinePosicaoNossoNumeroRetorno() - 1, lTamanho);
}

// --- occurrence tables

TDOZuTipoOcorrencia TDOZuBancoSantander::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return TabelasBancoSantander::CodOcorrenciaToTipo(ACodOcorrencia, Cnab240());
}

QString TDOZuBancoSantander::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoSantander::TipoOcorrenciaToCod(ATipoOcorrencia, Cnab240());
}

QString TDOZuBancoSantander::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The description is found through the code, so the type is converted with the same layout
    // first; types that share a code share a description.
    return TabelasBancoSantander::DescricaoOcorrencia(Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia)), Cnab240());
}

QString TDOZuBancoSantander::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoSantander::DescricaoMotivo(ATipoOcorrencia, ACodMotivo, Cnab240());
}

TDOZuTipoOcorrencia TDOZuBancoSantander::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // Unlike the neighbouring lookups, this one does not depend on the layout.
    return TabelasBancoSantander::CodOcorrenciaToTipoRemessa(ACodOcorrencia);
}

QString TDOZuBancoSantander::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoSantander::TipoOcorrenciaToCodRemessa(ATipoOcorrencia, Cnab240());
}

// --- CNAB 400 remittance

void TDOZuBancoSantander::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Starts the file's total again; without this, the titles of an earlier remittance would be
    // counted in the new one.
    FvTotalTitulos = Currency();
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // Taken before the record is added, so it is the number of lines already in the list.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoSantander::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TValores v;
    const QString lCarteira = ATitulo.Carteira();
    const bool lBancoEmite = Boleto().Cedente().ResponEmissao() == tbBancoEmite;
    const auto lEh = [&](const char *a, const char *b) {
        return lCarteira == QLatin1StringView(a) || lCarteira == QLatin1StringView(b);
    };
    // The order of the tests matters: "101" or "005" gives "1" when the bank issues the boleto and
    // falls to "5" only when it does not. A portfolio outside the named pairs is reduced to its
    // first character, and an empty one becomes "0".
    if (lBancoEmite && lEh("101", "005"))
        v.CodigoCarteira = QStringLiteral("1");
    else if (lEh("101", "005"))
        v.CodigoCarteira = QStringLiteral("5");
    else if (lEh("201", "006"))
        v.CodigoCarteira = QStringLiteral("6");
    else if (lEh("102", "004"))
        v.CodigoCarteira = QStringLiteral("4");
    else
        v.CodigoCarteira = lCarteira.isEmpty() ? QStringLiteral("0") : lCarteira.left(1);
    v.CodigoCarteira = QString::number(Inteiro(v.CodigoCarteira));
    // Each call adds the amount once, so writing the same title twice counts it twice in
    // TotalTitulos.
    FvTotalTitulos = FvTotalTitulos + ATitulo.ValorDocumento();
    v.Digito = DigitoNossoNumero(ATitulo);
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = DefineEspecieDoc(ATitulo);
    // Also fills both instructions, so the trimming has to come after this call.
    v.Protesto = Protesto400(ATitulo, v.Instrucao1, v.Instrucao2);
    v.Instrucao1 = v.Instrucao1.trimmed();
    v.Instrucao2 = v.Instrucao2.trimmed();
    // Must happen before the first record is built, since the fields read their values through
    // Valores().
    FValores = std::move(v);

    TContextoBoleto c(*this, &ATitulo);
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    // One title adds two to four lines, so the line count is refreshed for each record rather than
    // once per title.
    const auto lAcrescentar = [&](TTipoRegistroCnab ATipo) {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(ATipo), c));
    };
    lAcrescentar(TTipoRegistroCnab::Detalhe1);
    if (Boleto().Cedente().PIX().TipoChavePIX() != tchNenhuma)
        lAcrescentar(TTipoRegistroCnab::Detalhe7);
    const auto lMensagens = [&](int ADe) {
        QStringList l;
        for (int i = ADe; i < ADe + 3; ++i)
            l << RemoverAcentosCnab(LinhaMensagem(ATitulo, i));
        return l;
    };
    FValores.Mensagens = lMensagens(0);
    lAcrescentar(TTipoRegistroCnab::Detalhe2);
    FValores.Mensagens = lMensagens(3);
    if (!FValores.Mensagens.join(QString()).isEmpty())
        lAcrescentar(TTipoRegistroCnab::Detalhe2);
}

void TDOZuBancoSantander::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    const QString lUltima = ARemessa.Count() > 0 ? ARemessa.Strings(ARemessa.Count() - 1) : QString();
    // In this context the field carries the trailer's own sequence number, not a segment count. It
    // continues from the last six columns of the previous line: "000012" gives 13.
    c.SegmentosLote = Inteiro(Trecho(lUltima, 395, 400)) + 1;
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

// --- CNAB 240 remittance

QString TDOZuBancoSantander::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // Opens a new batch count, which GerarRegistroTransacao240 continues title by title.
    FSegmentos = 0;
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderArquivo), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::HeaderLote), c);
}

QString TDOZuBancoSantander::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TValores v;
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Digito = DigitoNossoNumero(ATitulo);
    v.Especie = DefineEspecieDoc(ATitulo);
    // Interest: a rate that rounds to nothing at the bank's decimals is no interest.
    const double lPotencia = std::pow(10.0, fpCasasDecimaisMoraJuros);
    // The value is cut, not rounded: with two decimals, 0.009 becomes 0.9, then 0, and the title
    // goes out with code "3" and a zero date.
    if (std::trunc(ATitulo.ValorMoraJuros() * lPotencia) / lPotencia > 0) {
        v.CodigoJuros = DefineCodigoMoraJuros(ATitulo);
        v.DataJuros = DefineDataMoraJuros(ATitulo, QStringLiteral("ddmmyyyy"));
    } else {
        v.CodigoJuros = QStringLiteral("3");
        v.DataJuros = QStringLiteral("00000000");
    }
    // Code "2" takes its number from the text DefineValorMoraJuros formats; the other codes carry
    // the amount in cents, so 1.25 is 125.
    v.ValorJuros = v.CodigoJuros == QLatin1StringView("2") ? LerInteiroCnab(DefineValorMoraJuros(15, ATitulo), 0)
                                                          : Centavos(ATitulo.ValorMoraJuros());
    v.Protesto = Protesto240(ATitulo);
    {
        const TContextoBoleto lCedente(*this);
        const QString lBloco = BlocoAgencia(lCedente);
        v.Agencia = lBloco.left(4);
        v.AgenciaDigito = lBloco.mid(4, 1);
        v.Conta = ContaNove(lCedente);
        v.ContaDigito = DigitoConta(lCedente);
    }
    const int lMensagens = ATitulo.Mensagem().Count();
    for (int i = 2; i < 7 && lMensagens >= 3; ++i)
        v.Mensagens << PadRight(LinhaMensagem(ATitulo, i), 40, u' ');
    // A title refused by DefineEspecieDoc or Protesto240 does not get this far, so FValores and
    // FSegmentos still hold what the previous title left.
    FValores = std::move(v);

    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    TContextoBoleto c(*this, &ATitulo);
    // The context starts from the batch's running count, so segment numbering carries on from the
    // previous title.
    c.SegmentosLote = FSegmentos;
    // Only movement "01" sends the full set of segments; any other movement sends segment P alone,
    // even if the title has a fine or the assignor has a PIX key.
    const bool lRegistro = FValores.Movimento == QLatin1StringView("01");
    const bool lMulta = lRegistro && ATitulo.PercentualMulta() > 0;
    const bool lPix = lRegistro && Boleto().Cedente().PIX().TipoChavePIX() != tchNenhuma;
    QString lTexto;
    // The title's segments joined in one buffer of their size.
    lTexto.reserve((1 + (lRegistro ? 2 : 0) + int(lMulta) + int(lPix)) * (240 + 2));
    const auto lSegmento = [&](TTipoRegistroCnab ATipo) {
        // Reserving space leaves the text empty, so this test still recognises the first segment
        // and puts no break before it.
        if (!lTexto.isEmpty())
            lTexto += kQuebra;
        AcrescentarRegistro(lLayout.Registro(ATipo), c, lTexto);
    };
    lSegmento(TTipoRegistroCnab::SegmentoP);
    if (lRegistro) {
        lSegmento(TTipoRegistroCnab::SegmentoQ);
        if (lMulta)
            lSegmento(TTipoRegistroCnab::SegmentoR);
        if (lPix)
            lSegmento(TTipoRegistroCnab::SegmentoY);
        // Written for every "01" title, even when the message list is empty.
        lSegmento(TTipoRegistroCnab::SegmentoS);
    }
    // The difference has to be taken before FSegmentos moves on. If the batch stood at 4 and the
    // title wrote P, Q and S, this gives 7 - 4 = 3, and the next title starts from 7.
    fpQtdRegsLote = c.SegmentosLote - FSegmentos;
    FSegmentos = c.SegmentosLote;
    return lTexto;
}

QString TDOZuBancoSantander::GerarRegistroTrailler240(TStringList &)
{
    // The batch counts the segments actually written: titles with different segment sets
    // keep one running count.
    const int lSegmentos = FSegmentos;
    // The count is saved above and the counters are cleared before the layout check, so the next
    // batch starts from zero even if that check throws. The trailer records get the saved count
    // through the context.
    FSegmentos = 0;
    fpQtdRegsLote = 0;
    fpQtdRegsCobranca = 0;
    fpVlrRegsCobranca = 0;
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TContextoBoleto c(*this);
    c.SegmentosLote = lSegmentos;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    return MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerLote), c) + kQuebra +
           MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerArquivo), c);
}
