/*
 * Supplies the behaviour the bank classes start from: check digits, barcode and typeable line,
 * CNAB remittance records and the reading of return fields. A remittance call checks that the bank
 * has a layout, fills a TContextoBoleto and lets the layout's record description write the line;
 * the Define... methods work out single field values from a title. The calculator fpModulo is
 * shared by the check-digit methods, so each sets it up before use and reads its result before the
 * next calculation. The lot counters run through one CNAB 240 lot and are zeroed by its trailer.
 */
#include "boleto/TDOZuBancoClass.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

#include "SysUtils.h"
#include "TComponent.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/FatorVencimento.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "TPZ_Numeric.h"

#include <cmath>

namespace {

using UtilBancos::LetrasEDigitos;
using UtilBancos::SoDigitos;

constexpr qint64 kMaiorValorCodigoBarras = 9999999999;  // ten digits of cents

// Pads but never cuts: 1 in three places gives "001", while 1234 stays "1234".
QString Preencher(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

// The last ATamanho digits of AValor (0 or more), zero-filled, appended without a temporary.
void AcrescentarDigitos(QString &ADestino, qint64 AValor, int ATamanho)
{
    const qsizetype lInicio = ADestino.size();
    ADestino.resize(lInicio + ATamanho);
    // Taken after the resize, which may move the buffer.
    char16_t *p = reinterpret_cast<char16_t *>(ADestino.data()) + lInicio;
    // Fills from the right: 42 in three places writes 2, 4, 0 and reads "042". Digits left over in
    // AValor are dropped, so a caller must check the range first.
    for (int i = ATamanho - 1; i >= 0; --i) {
        p[i] = char16_t(u'0' + AValor % 10);
        AValor /= 10;
    }
}

}  // namespace

// The name set here is what messages and the default payment place show until a bank's own name
// replaces it.
TDOZuBancoClass::TDOZuBancoClass(TDOZuBanco *AOwner) : fpNome(QStringLiteral("Não definido")), fpAOwner(AOwner) {}

// A name taken from the selection row wins, because there the run-time type is only this base.
QString TDOZuBancoClass::ClassName() const
{
    return FNomeClasse.isEmpty() ? NomeDaClasse(typeid(*this)) : FNomeClasse;
}

// Two checks in order: the bank must have a layout, and then it must be a real bank with a number
// other than 0.
void TDOZuBancoClass::ExigirLayoutCnab(const QString &AOperacao) const
{
    ExigirLayout(AOperacao);
    // The base stands for no bank at all: a file of bank 000 would be refused by every bank.
    if (fpNumero == 0)
        throw EDOZuBoleto(QStringLiteral("%1 indisponível para o banco %2 (000): escolha o banco da cobrança.")
                              .arg(AOperacao, fpNome));
}

void TDOZuBancoClass::RecusarSemLayout(const QString &AOperacao) const
{
    // The texts go into one arg call, so a percent sign inside the bank's name is not taken for a
    // placeholder.
    throw EDOZuBoleto(QStringLiteral("%1 indisponível para o banco %2 (%3): o sistema ainda não tem o layout "
                                     "deste banco.")
                          .arg(AOperacao, fpNome, Preencher(fpNumero, 3)));
}

QString TDOZuBancoClass::GetLocalPagamento()
{
    return QStringLiteral("Pagar preferencialmente nas agencias do %1").arg(fpNome);
}

// The steps are fixed here and a bank varies them through its multipliers,
// MontarDocumentoDigitoVerificador and FormatarDigitoVerificador.
QString TDOZuBancoClass::CalcularDigitoVerificador(const TDOZuTitulo &ADOZuTitulo)
{
    ExigirLayout(QStringLiteral("Dígito do nosso número"));
    // Must come before the multipliers: fpModulo is shared, and MontarLinhaDigitavel leaves it set
    // for módulo 10.
    fpModulo.CalculoPadrao();
    // A multiplier of 0 means the bank has none of its own, and the standard one stays.
    if (fpModuloMultiplicadorInicial > 0)
        fpModulo.SetMultiplicadorInicial(fpModuloMultiplicadorInicial);
    if (fpModuloMultiplicadorFinal > 0)
        fpModulo.SetMultiplicadorFinal(fpModuloMultiplicadorFinal);
    if (fpModuloMultiplicadorAtual > 0)
        fpModulo.SetMultiplicadorAtual(fpModuloMultiplicadorAtual);
    fpModulo.SetDocumento(MontarDocumentoDigitoVerificador(ADOZuTitulo));
    fpModulo.Calcular();
    return FormatarDigitoVerificador();
}

// One length for the whole bank; the carteira, number and convênio count only where a bank's own
// version reads them.
int TDOZuBancoClass::CalcularTamMaximoNossoNumero(const QString &, const QString &, const QString &)
{
    return fpTamanhoMaximoNossoNum;
}

// The text is the member's position in the enum, so reordering TDOZuTipoDesconto changes what is
// written.
QString TDOZuBancoClass::TipoDescontoToString(TDOZuTipoDesconto AValue) { return QString::number(int(AValue)); }

// The base knows no occurrence table, so this and the methods below give neutral answers: empty
// texts, and toRemessaRegistrar for any code.
QString TDOZuBancoClass::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia) { return QString(); }
TDOZuTipoOcorrencia TDOZuBancoClass::CodOcorrenciaToTipo(int) { return toRemessaRegistrar; }
QString TDOZuBancoClass::TipoOcorrenciaToCod(TDOZuTipoOcorrencia) { return QString(); }
QString TDOZuBancoClass::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia, int) { return QString(); }
QString TDOZuBancoClass::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia, const QString &) { return QString(); }
QString TDOZuBancoClass::CompOcorrenciaOutrosDadosToDescricao(TDOZuComplementoOcorrenciaOutrosDados)
{
    return QString();
}
QString TDOZuBancoClass::CompOcorrenciaOutrosDadosToCodigo(TDOZuComplementoOcorrenciaOutrosDados) { return QString(); }
TDOZuTipoOcorrencia TDOZuBancoClass::CodOcorrenciaToTipoRemessa(int) { return toRemessaRegistrar; }
// With this answer the "31" test in DefineInstrucoesProtestoBaixa is never met; it needs a bank
// that maps its own codes.
QString TDOZuBancoClass::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia) { return QStringLiteral("01"); }

QString TDOZuBancoClass::CalcularFatorVencimento(TDateTime ADataVencimento)
{
    // Date 0 stands for no due date and is written as four zeros rather than counted.
    if (ADataVencimento == 0)
        return QStringLiteral("0000");
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(std::fabs(ADataVencimento) <= MaxDateTime))
        throw EDOZuBoleto(QStringLiteral("Data de vencimento inválida para o código de barras"));
    // FEBRABAN counts due dates from 7 October 1997 and restarted the factor at 1000 on
    // 22 February 2025; the shared routine's 9000-day cycle gives both.
    const qint64 lFator = FatorVencimentoBoleto(ADataVencimento);
    // 22 February 2025 is day 10000 from the base date; taking off one 9000-day cycle leaves 1000,
    // which fits the four digits.
    QString lTexto;
    AcrescentarDigitos(lTexto, lFator, 4);
    return lTexto;
}

// Expects the barcode without its check digit, 43 digits for a full code.
QString TDOZuBancoClass::CalcularDigitoCodigoBarras(const QString &ACodigoBarras)
{
    // Clears away the set-up that an earlier typeable line or nosso número digit left in the
    // shared calculator.
    fpModulo.CalculoPadrao();
    // Over the text in place: holding a copy as Documento would make the caller's insert of
    // the digit copy the whole code again.
    fpModulo.Calcular(QStringView(ACodigoBarras));
    const int lDigito = fpModulo.DigitoFinal();
    // FEBRABAN: the results 0, 10 and 11 become 1; the barcode digit is never 0.
    return QString(QChar(char16_t(u'0' + ((lDigito >= 1 && lDigito <= 9) ? lDigito : 1))));
}

// The document is the carteira followed directly by the number: "109" and "00000123" give
// "10900000123".
QString TDOZuBancoClass::MontarDocumentoDigitoVerificador(const TDOZuTitulo &ADOZuTitulo)
{
    return ADOZuTitulo.Carteira() + ADOZuTitulo.NossoNumero();
}

// Reads what the last Calcular left in fpModulo, so nothing else may use the calculator in
// between.
QString TDOZuBancoClass::FormatarDigitoVerificador() { return QString::number(fpModulo.DigitoFinal()); }

// A bank past the layout check that defines no free field gets an empty one, which
// MontarCodigoBarras accepts.
QString TDOZuBancoClass::DefineCampoLivreCodigoBarras(const TDOZuTitulo &)
{
    ExigirLayout(QStringLiteral("Código de barras"));
    return QString();
}

// Builds bank (3), currency (1), check digit (1), due-date factor (4), value (10) and free field
// (25), 44 digits in all. With an empty free field only the first 19 come out.
QString TDOZuBancoClass::MontarCodigoBarras(const TDOZuTitulo &ADOZuTitulo)
{
    const QString lFator = CalcularFatorVencimento(ADOZuTitulo.Vencimento());

    // Cents, halves to the even cent; a value the ten digits cannot hold is refused, never cut.
    const qint64 lRaw = ADOZuTitulo.ValorDocumento().Raw();
    // Raw counts ten-thousandths: 12.345 is 123450, giving 1234 cents and a rest of 50, and 1234
    // is even, so it stays; 12.355 gives 1235 and the same rest, and becomes 1236.
    qint64 lCentavos = lRaw / 100;
    const qint64 lResto = lRaw % 100;
    if (lResto > 50 || (lResto == 50 && (lCentavos & 1)))
        ++lCentavos;
    // Tested after the rounding, since 99999999.995 only passes the ten digits once it is rounded
    // up.
    if (lRaw < 0 || lCentavos > kMaiorValorCodigoBarras)
        RecusarValorCodigoBarras(ADOZuTitulo.ValorDocumento());

    const QString lCampoLivre = DefineCampoLivreCodigoBarras(ADOZuTitulo);
    // Twenty-five digits, not characters: a blank or a letter makes a code no reader takes.
    const bool lSoDigitos = std::all_of(lCampoLivre.cbegin(), lCampoLivre.cend(),
                                        [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
    // An empty free field is let through; any other must be complete, or the positions read by
    // MontarLinhaDigitavel would shift.
    if (!lCampoLivre.isEmpty() && (lCampoLivre.size() != 25 || !lSoDigitos))
        throw EDOZuBoleto(QStringLiteral("O campo livre do código de barras do banco %1 deve ter 25 dígitos: %2")
                              .arg(fpNome, lCampoLivre));

    // One buffer for the whole code: it is built for every boleto printed or sent.
    QString lCodigo;
    lCodigo.reserve(44);
    // AcrescentarDigitos keeps the fixed widths: bank 1 is written "001" and 123.45 is written
    // "0000012345".
    AcrescentarDigitos(lCodigo, fpNumero, 3);
    lCodigo += u'9';
    lCodigo += lFator;
    AcrescentarDigitos(lCodigo, lCentavos, 10);
    lCodigo += lCampoLivre;
    // The digit is worked out over the code without it and then goes in as the fifth character,
    // between the currency and the factor.
    lCodigo.insert(4, CalcularDigitoCodigoBarras(lCodigo));
    return lCodigo;
}

QString TDOZuBancoClass::MontarCampoNossoNumero(const TDOZuTitulo &ADOZuTitulo) { return ADOZuTitulo.NossoNumero(); }

// Rearranges the barcode only; the title is not read, so null will do. The result has 47 digits,
// three points and four blanks, 54 characters.
QString TDOZuBancoClass::MontarLinhaDigitavel(const QString &ACodigoBarras, const TDOZuTitulo *)
{
    const QStringView lBarras(ACodigoBarras);
    // Formula and all three multipliers are set, so nothing from an earlier calculation counts.
    fpModulo.SetFormulaDigito(frModulo10);
    fpModulo.SetMultiplicadorInicial(1);
    fpModulo.SetMultiplicadorFinal(2);
    fpModulo.SetMultiplicadorAtual(2);

    QString lLinha;
    lLinha.reserve(54);
    // Each of the first three fields: its digits with a point after the fifth, then its
    // módulo 10 digit (weights 2, 1, 2... from the right). The calculator works over the
    // barcode in place and keeps the last field's results and this set-up.
    const auto lCampo = [&](QStringView ADocumento) {
        // Calculated before the text is added, because DigitoFinal below belongs to the latest
        // Calcular.
        fpModulo.Calcular(ADocumento);
        lLinha += ADocumento.left(5);
        lLinha += u'.';
        lLinha += ADocumento.mid(5);
        lLinha += QChar(char16_t(u'0' + fpModulo.DigitoFinal()));
        lLinha += u' ';
    };
    // Bank, currency and the start of the free field do not lie side by side in the barcode, so
    // the first field is put together here: 3 + 1 + 5 characters. left and mid stop at the end of
    // a short barcode, so nine places are enough.
    char16_t lCampo1[9];
    qsizetype lTamanho1 = 0;
    for (const QChar c : lBarras.left(3))
        lCampo1[lTamanho1++] = c.unicode();
    lCampo1[lTamanho1++] = u'9';  // the currency, always 9, not read from the barcode
    for (const QChar c : lBarras.mid(19, 5))
        lCampo1[lTamanho1++] = c.unicode();
    // With bank 001 and a free field starting 05009 the document is 001905009. Its weighted digits
    // add up to 9 + 5 + 9 + 2 = 25, 5 short of 30, so the field reads "00190.50095".
    lCampo(QStringView(lCampo1, lTamanho1));
    // Digits 6 to 15 of the free field, then 16 to 25; the first five went into the first field.
    lCampo(lBarras.mid(24, 10));
    lCampo(lBarras.mid(34, 10));
    // The barcode's own check digit stands alone as the fourth field.
    lLinha += lBarras.mid(4, 1);
    lLinha += u' ';
    // Factor and value, 4 + 10 digits, close the line without a digit of their own.
    lLinha += lBarras.mid(5, 14);
    return lLinha;
}

QString TDOZuBancoClass::MontarCampoCarteira(const TDOZuTitulo &ADOZuTitulo) { return ADOZuTitulo.Carteira(); }


// --- CNAB remittance

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// The CNAB 240 lot counters return to zero after a trailer, whatever happens in it.
struct TZerarContadoresLote {
    // References, so the destructor resets the bank class's own counters and not copies.
    int &Lote;
    int &Cobranca;
    double &Valor;
    ~TZerarContadoresLote()
    {
        Lote = 0;
        Cobranca = 0;
        Valor = 0;
    }
};

}  // namespace

QString TDOZuBancoClass::MontarRegistro(const TLayoutCnabBoleto::TRegistro &ARegistro, TContextoBoleto &AContexto)
{
    QString lLinha;
    AcrescentarRegistro(ARegistro, AContexto, lLinha);
    return lLinha;
}

// Problems found in the fields go to the list of the running remittance when there is one, and the
// caller of that remittance reports them together. Without such a list they are gathered here and
// raised at once.
void TDOZuBancoClass::AcrescentarRegistro(const TLayoutCnabBoleto::TRegistro &ARegistro, TContextoBoleto &AContexto,
                                          QString &ADestino)
{
    TProblemasCnab lProprios;
    AcrescentarRegistroCnab<TContextoBoleto>(ARegistro, AContexto, fpProblemasRemessa ? *fpProblemasRemessa : lProprios,
                                             ADestino);
    // Stays empty when the shared list was used, so nothing is raised in that case. On a throw
    // ADestino may already hold part of the record.
    if (!lProprios.Vazio())
        throw EDOZuBoleto(lProprios.Texto(QStringLiteral("Registro não gerado:")));
}

QString TDOZuBancoClass::MontarRegistros(const TLayoutCnabBoleto &ALayout, std::initializer_list<TTipoRegistroCnab> ATipos,
                                         TContextoBoleto &AContexto)
{
    QString lTexto;
    // Two characters more than the record length for each line break.
    lTexto.reserve(qsizetype(ATipos.size()) * (ALayout.Tamanho() + 2));
    for (const TTipoRegistroCnab lTipo : ATipos) {
        // The break goes between records only, so the text does not end with one.
        if (!lTexto.isEmpty())
            lTexto += kQuebra;
        AcrescentarRegistro(ALayout.Registro(lTipo), AContexto, lTexto);
    }
    return lTexto;
}

// The lists hold addresses, so a bank's layouts must outlive the call that returns them.
QList<const TLayoutCnabBoleto *> TDOZuBancoClass::LayoutsDoBanco() const { return {&LayoutCnab400(), &LayoutCnab240()}; }
QList<const TRetornoCnabBoleto *> TDOZuBancoClass::RetornosDoBanco() const
{
    return {&RetornoCnab400(), &RetornoCnab240()};
}

void TDOZuBancoClass::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // Counts the lines present before this record, so it must be read ahead of the Add.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

// Only checks: the base has no title record, and a bank that passes the check adds nothing here.
void TDOZuBancoClass::GerarRegistroTransacao400(const TDOZuTitulo &, TStringList &)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
}

QString TDOZuBancoClass::GerarRegistroTransacao240(const TDOZuTitulo &)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    return QString();
}

// The context sees the number of lines already in the list, the trailer itself not included.
void TDOZuBancoClass::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

// Returns the lot trailer and the file trailer as one text and only counts ARemessa. Where the
// bank kept no line count, a list of one header and four titles has 5 entries and gives (5 - 1) *
// 3 = 12.
QString TDOZuBancoClass::GerarRegistroTrailler240(TStringList &ARemessa)
{
    // Stands before the layout check so that a refusal also leaves the counters at zero for the
    // next lot.
    TZerarContadoresLote lZerar{fpQtdRegsLote, fpQtdRegsCobranca, fpVlrRegsCobranca};
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // A bank that kept no count: header, then three segment lines per title.
    if (fpQtdRegsLote == 0)
        fpQtdRegsLote = (ARemessa.Count() - 1) * 3;
    // Made once the counter above is settled, since the records are written from this object's
    // state.
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    const QString lLote = MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerLote), c);
    // The returned text is complete before lZerar runs, so both trailers still see the counts.
    return lLote + kQuebra + MontarRegistro(lLayout.Registro(TTipoRegistroCnab::TrailerArquivo), c);
}

// The optional second record of a title. An empty text means the layout decided against it, and
// the caller should add no line.
QString TDOZuBancoClass::MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro)
{
    const TLayoutCnabBoleto::TRegistro &lRegistro = LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2);
    TContextoBoleto c(*this, &ATitulo);
    // Emitir may be unset, in which case the record is always written.
    if (lRegistro.Emitir && !lRegistro.Emitir(c))
        return QString();
    // This record follows the title's own: after record 5 it is numbered 6.
    c.Sequencia = nRegistro + 1;
    return MontarRegistro(lRegistro, c);
}

// --- record-field hooks

QString TDOZuBancoClass::DefineValorMoraJuros(int ATamanho, const TDOZuTitulo &ATitulo)
{
    // The power is "1" and CasasDecimais zeros read as a 32-bit number: 100 past nine.
    qint64 lPotencia = 1;
    if (fpCasasDecimaisMoraJuros > 9)
        lPotencia = 100;
    else
        for (int i = 0; i < fpCasasDecimaisMoraJuros; ++i)
            lPotencia *= 10;
    // With two decimals 1.25 becomes 125, and a width of 6 gives "000125". A number longer than
    // the width is not cut.
    return QString::number(Round(ATitulo.ValorMoraJuros() * double(lPotencia))).rightJustified(ATamanho, u'0');
}

QString TDOZuBancoClass::DefineEspecieDoc(const TDOZuTitulo &ATitulo)
{
    return EspeciesDoc().CodigoDoTexto(ATitulo.EspecieDoc());
}

// Two-digit codes, unlike the single digit of DefineTipoSacadoAvalista; here everyone who is not a
// person or a company is "99", while there an unset guarantor is told apart as "0".
QString TDOZuBancoClass::DefineTipoSacado(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.Sacado().Pessoa()) {
    case pFisica: return QStringLiteral("01");
    case pJuridica: return QStringLiteral("02");
    default: return QStringLiteral("99");
    }
}

QString TDOZuBancoClass::DefineTipoSacadoAvalista(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.Sacado().SacadoAvalista().Pessoa()) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    case pOutras: return QStringLiteral("9");
    default: return QStringLiteral("0");
    }
}

QString TDOZuBancoClass::DefineCarteiraEnvio(const TDOZuTitulo &ATitulo)
{
    return ATitulo.CarteiraEnvio() == tceCedente ? QStringLiteral("2") : QStringLiteral("1");
}

// Gives two instruction codes, or one code and a number of days. A protest date after the due date
// comes first, then the "31" occurrence, then a write-off date after the due date; the plain pair
// of instructions is what remains.
QString TDOZuBancoClass::DefineInstrucoesProtestoBaixa(const TDOZuTitulo &ATitulo)
{
    // A blank instruction becomes "00".
    const auto lCodigo = [](const QString &AInstrucao) { return AInstrucao.trimmed().rightJustified(2, u'0'); };
    const auto lDias = [&](TDateTime AAte) {
        return QString::number(DaysBetween(ATitulo.Vencimento(), AAte)).rightJustified(2, u'0');
    };
    if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento()) {
        QString lInstrucao = lCodigo(ATitulo.Instrucao1());
        // Protest needs an instruction, so a blank one is replaced: due on 10 March with protest
        // on 15 March gives "0605".
        if (lInstrucao == QLatin1StringView("00"))
            lInstrucao = QStringLiteral("06");
        return lInstrucao + lDias(ATitulo.DataProtesto());
    }
    if (TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo()) == QLatin1StringView("31"))
        return QStringLiteral("9999");
    if (ATitulo.DataBaixa() > 0 && ATitulo.DataBaixa() > ATitulo.Vencimento())
        return lCodigo(ATitulo.Instrucao2()) + lDias(ATitulo.DataBaixa());
    return lCodigo(ATitulo.Instrucao1()) + lCodigo(ATitulo.Instrucao2());
}

QString TDOZuBancoClass::DefineCaracTitulo(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.CaracTitulo()) {
    case tcVinculada: return QStringLiteral("2");
    case tcCaucionada: return QStringLiteral("3");
    case tcDescontada: return QStringLiteral("4");
    case tcVendor: return QStringLiteral("5");
    default: return QStringLiteral("1");
    }
}

// Any choice outside the five cases, an unset one included, is written "0".
QString TDOZuBancoClass::DefineCodigoProtesto(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.CodigoNegativacao()) {
    case cnProtestarCorrido: return QStringLiteral("1");
    case cnProtestarUteis: return QStringLiteral("2");
    case cnNaoProtestar: return QStringLiteral("3");
    case cnNegativar: return QStringLiteral("7");
    case cnNaoNegativar: return QStringLiteral("8");
    default: return QStringLiteral("0");
    }
}

QString TDOZuBancoClass::DefineTipoDiasProtesto(const TDOZuTitulo &ATitulo)
{
    return ATitulo.TipoDiasProtesto() == diUteis ? QStringLiteral("2") : QStringLiteral("1");
}

// "A" or "N" for the remittance file; DefineAceiteImpressao writes "S" or "N" for the printed
// boleto.
QString TDOZuBancoClass::DefineAceite(const TDOZuTitulo &ATitulo)
{
    return ATitulo.Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N");
}

// A code typed into the title wins over everything else. Otherwise it follows from the interest:
// "2" for a monthly rate or value, "1" for other interest and "3" for none.
QString TDOZuBancoClass::DefineCodigoMoraJuros(const TDOZuTitulo &ATitulo)
{
    if (!ATitulo.CodigoMora().isEmpty())
        return ATitulo.CodigoMora();
    if (ATitulo.ValorMoraJuros() > 0)
        return (ATitulo.CodigoMoraJuros() == cjTaxaMensal || ATitulo.CodigoMoraJuros() == cjValorMensal)
                   ? QStringLiteral("2")
                   : QStringLiteral("1");
    return QStringLiteral("3");
}

QString TDOZuBancoClass::DefineDataMoraJuros(const TDOZuTitulo &ATitulo, const QString &AFormat)
{
    if (ATitulo.ValorMoraJuros() > 0 && ATitulo.DataMoraJuros() > 0)
        return FormatDateTime(AFormat, ATitulo.DataMoraJuros());
    // As many zeros as the format has characters: "ddmmyyyy" gives "00000000", so the record keeps
    // its width.
    return QString(AFormat.size(), u'0');
}

QString TDOZuBancoClass::DefineCodigoDesconto(const TDOZuTitulo &ATitulo)
{
    if (ATitulo.ValorDesconto() > Currency())
        return ATitulo.TipoDesconto() == tdPercentualAteDataInformada ? QStringLiteral("2") : QStringLiteral("1");
    return QStringLiteral("0");
}

QString TDOZuBancoClass::DefineDataDesconto(const TDOZuTitulo &ATitulo, const QString &AFormat)
{
    // Needs both an amount and a date; a discount without a date is written as zeros.
    if (ATitulo.ValorDesconto() > Currency() && ATitulo.DataDesconto() > 0)
        return FormatDateTime(AFormat, ATitulo.DataDesconto());
    return QString(AFormat.size(), u'0');
}

QString TDOZuBancoClass::DefineCodigoMulta(const TDOZuTitulo &ATitulo)
{
    return ATitulo.PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0");
}

QString TDOZuBancoClass::DefineDataMulta(const TDOZuTitulo &ATitulo, const QString &AFormat)
{
    // A fine without its own date starts on the day after the due date: due on 10 March, it counts
    // from 11 March.
    if (ATitulo.PercentualMulta() > 0)
        return FormatDateTime(AFormat, ATitulo.DataMulta() > 0 ? ATitulo.DataMulta() : IncDay(ATitulo.Vencimento()));
    return QString(AFormat.size(), u'0');
}

QString TDOZuBancoClass::DefineCamposReservadosHeader240()
{
    // Three blocks of 20, 20 and 29 characters, 69 in all; the 16-letter text is padded to fill
    // its block.
    return QString(20, u' ') + QStringLiteral("REMESSA-PRODUCAO").leftJustified(20, u' ') + QString(29, u' ');
}

QString TDOZuBancoClass::DefineCodigoCedenteHeader240() { return QString(); }

QString TDOZuBancoClass::DefineAceiteImpressao(const TDOZuTitulo &ATitulo)
{
    return ATitulo.Aceite() == atSim ? QStringLiteral("S") : QStringLiteral("N");
}

// Monthly interest, by enum or by the codes "2" and "B", is returned as stored. Otherwise
// ValorMoraJuros is taken as a percentage of the document value: 0.5 on 200.00 gives 1.00.
double TDOZuBancoClass::CalcularPadraoJuros(const TDOZuTitulo &ATitulo)
{
    if (ATitulo.CodigoMoraJuros() == cjTaxaMensal || ATitulo.CodigoMoraJuros() == cjValorMensal ||
        ATitulo.CodigoMora() == QLatin1StringView("2") || ATitulo.CodigoMora() == QLatin1StringView("B"))
        return ATitulo.ValorMoraJuros();
    return TPZ_Numeric::ArredondarABNT(ATitulo.ValorMoraJuros() / 100 * ATitulo.ValorDocumento().ToDouble(), 2);
}

double TDOZuBancoClass::CalcularPadraoMulta(const TDOZuTitulo &ATitulo)
{
    // A fixed amount is scaled to cents, 2.50 becoming 250; a percentage is returned unchanged.
    return ATitulo.MultaValorFixo() ? ATitulo.PercentualMulta() * 100 : ATitulo.PercentualMulta();
}

// --- CNAB return

int TDOZuBancoClass::DefineTamanhoNossoNumeroRetorno() { return fpTamanhoMaximoNossoNum; }

QString TDOZuBancoClass::DefineDataOcorrenciaRetorno240(const QString &ARetorno)
{
    // One allocation: every title of a return reads it.
    const QStringView r(ARetorno);
    QString lData;
    lData.reserve(10);
    // Offsets count from 0, so the date is in columns 138 to 145: "10032025" becomes "10/03/2025".
    // On a line that ends earlier the digits are missing but both slashes remain.
    lData += r.mid(137, 2);
    lData += u'/';
    lData += r.mid(139, 2);
    lData += u'/';
    lData += r.mid(141, 4);
    return lData;
}

// Columns 106 to 130, with the padding blanks left in.
QString TDOZuBancoClass::DefineSeuNumeroRetorno240(const QString &ARetorno) { return ARetorno.mid(105, 25); }

QString TDOZuBancoClass::DefinerCnpjCPFRetorno240(const QString &ARetorno) { return SoDigitos(ARetorno.mid(18, 14)); }

QString TDOZuBancoClass::DefineNumeroDocumentoRetorno(const QString &ARetorno)
{
    // Starts at column 59 and takes as many characters as the bank's document number has.
    return ARetorno.mid(58, fpTamanhoNumeroDocumento);
}

// Does nothing here, as does LerRetorno400Transacao4 below; a bank whose return carries this data
// supplies its own.
void TDOZuBancoClass::DefineCanalLiquidacaoRetorno240(const QString &, TDOZuTitulo &) {}

void TDOZuBancoClass::LerRetorno400Transacao4(TDOZuTitulo *, const QString &) {}

namespace {

// The texts "00" to "99", made once: every title of a return keeps at least one motive.
const QString &MotivoDeDoisDigitos(int AValor)
{
    // Built at the first call and kept for the life of the program, so the returned references
    // stay valid.
    static const auto kTextos = [] {
        std::array<QString, 100> lTextos;
        for (int i = 0; i < 100; ++i)
            lTextos[std::size_t(i)] = QString::number(i).rightJustified(2, u'0');
        return lTextos;
    }();
    // The index is not checked; the caller must pass 0 to 99, which two decimal digits guarantee.
    return kTextos[std::size_t(AValor)];
}

}  // namespace

// Adds to two lists of the title that run in step: each motive code has its description at the
// same index, so every path must add to both.
void TDOZuBancoClass::LerMotivosRejeicao400(const QString &ALinha, int ACodigo, TDOZuTitulo &ATitulo)
{
    TStringList &lMotivos = ATitulo.MotivoRejeicaoComando();
    TStringList &lDescricoes = ATitulo.DescricaoMotivoRejeicaoComando();
    const TDOZuTipoOcorrencia lTipo = ATitulo.OcorrenciaOriginal().Tipo();
    // Occurrence 19 carries a single letter in column 295 instead of the motives. Anything but
    // "A", a blank included, is described as "D - Desprezado", while the code list keeps the
    // character as read.
    if (ACodigo == 19) {
        const QString lAceite = ALinha.mid(294, 1);
        lMotivos.Add(lAceite);
        lDescricoes.Add(lAceite == QLatin1StringView("A") ? QStringLiteral("A - Aceito")
                                                          : QStringLiteral("D - Desprezado"));
        return;
    }
    // For these occurrences the first motive is kept whatever it holds.
    static constexpr int kPrimeiroSempre[] = {2, 6, 9, 10, 12, 13, 14, 15, 17, 33};
    const bool lPrimeiroSempre = std::find(std::begin(kPrimeiroSempre), std::end(kPrimeiroSempre), ACodigo) !=
                                 std::end(kPrimeiroSempre);
    // Five motives of two characters, in columns 319-320 up to 327-328.
    for (int i = 0; i < 5; ++i) {
        // Read in place: a text is made only for a motive that is kept.
        const QStringView lCampo = TrechoCnab(ALinha, 319 + 2 * i, 320 + 2 * i);
        // A line that ends early reads as blanks, so the missing motives count as zero.
        const QChar c0 = lCampo.size() > 0 ? lCampo.at(0) : QChar(u' ');
        const QChar c1 = lCampo.size() > 1 ? lCampo.at(1) : QChar(u' ');
        const bool lBranco = c0 == u' ' && c1 == u' ';
        const auto lDigito = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
        const bool lNumerico = lBranco || (lDigito(c0) && lDigito(c1));
        // Two blanks count as 0, "07" gives 7, and -1 marks a text such as "A1" or a half-filled
        // "5 ".
        const int lValor = lBranco ? 0 : lNumerico ? (c0.unicode() - u'0') * 10 + (c1.unicode() - u'0') : -1;
        // Zero is dropped except where the first motive is always kept. For code 3, motives 00 00
        // 05 00 00 give "00 - Sem Motivo" from the first and then 05; for code 2 the first zero
        // goes on to the bank's own description.
        if (lNumerico && lValor == 0 && (i > 0 || !lPrimeiroSempre)) {
            if (i == 0) {
                lMotivos.Add(QStringLiteral("00"));
                lDescricoes.Add(QStringLiteral("Sem Motivo"));
            }
            // Goes on rather than stopping, so a motive after an empty one is still read.
            continue;
        }
        // Blanks are stored as "00", and text is filled to two characters so that each stored code
        // has the same width.
        const QString lMotivo = lBranco ? QStringLiteral("00")
                                : lNumerico ? MotivoDeDoisDigitos(lValor)
                                            : QString(lCampo.toString()).leftJustified(2, u' ');
        lMotivos.Add(lMotivo);
        // Numeric motives use the int form and the others the text form, so a bank that uses
        // letter codes must supply the second.
        lDescricoes.Add(lNumerico ? CodMotivoRejeicaoToDescricao(lTipo, lValor)
                                  : CodMotivoRejeicaoToDescricao(lTipo, lMotivo));
    }
}
