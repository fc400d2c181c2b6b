/*
 * Turns a title into what Banese wants from it: check digit, printed number, 25-digit ASBACE key
 * and the CNAB 240 and 400 detail records. The record methods first run PrepararTitulo, which
 * leaves the derived values in FValores, and then let the layout tables build the text from a
 * context that points back to this object. A CNAB 240 file must go header, titles, trailer,
 * because the segment count, title ordinal and running total live in members between the calls.
 * Occurrence codes come from Banestes' table, with some of them limited by the layout in use.
 */
#include "boleto/bancos/DOZuBancoBanese.h"

#include <span>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ChaveASBACE.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/TabelasBancoBanestes.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// clang-format off
constexpr TCodigoTexto<int> kLiquidacao[] = {
    {"02", 2, "Casa Lotérica"}, {"03", 3, "Agências CAIXA"}, {"04", 4, "Compensação Eletrônica"},
    {"05", 5, "Compensação Convencional"}, {"06", 6, "Internet Banking"}, {"07", 7, "Correspondente Bancário"},
    {"08", 8, "Em Cartório"},
};
// clang-format on

// Banese's occurrences are Banestes' list, with 29, 33, 34 and 35 in CNAB 240 files only.
bool SoCnab240(int ACodigo) { return UtilBancos::Um(ACodigo, {29, 33, 34, 35}); }
// Shared with Banestes, so a change in that table also changes what this bank reads and writes.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias() { return TabelasBancoBanestes::Ocorrencias(); }

}  // namespace

TDOZuBancoBanese::TDOZuBancoBanese(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 7;
    fpNome = QStringLiteral("Banese");
    fpNumero = 47;
    // Nine counts the check digit: eight digits of number and one of módulo 11. The account's nine
    // below is likewise eight digits and its own digit, and with the agency's two and the bank's
    // three they make up the 23-digit base of the ASBACE key.
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoAgencia = 2;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 2;
}

// --- numbers

// Módulo 11, weights 2 to 9, over the agency in three digits and the number's last eight.
QString TDOZuBancoBanese::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    fpModulo.CalculoPadrao();
    // Agency "35" and number "12345678" give the document "03512345678". The agency is padded here
    // to three digits although the key uses it with two.
    fpModulo.SetDocumento(PadLeft(Boleto().Cedente().Agencia(), 3, u'0') + ATitulo.NossoNumero().right(8));
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

QString TDOZuBancoBanese::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    bool lOk = false;
    // Number and digit are joined as text before being read as one integer, so "12345678" with
    // digit 5 becomes 123456785. Text that does not parse as an int yields nine zeros instead of
    // an error.
    const int lNumero = (ATitulo.NossoNumero().trimmed() + CalcularDigitoVerificador(ATitulo).trimmed()).toInt(&lOk);
    return PadLeft(QString::number(lOk ? lNumero : 0), fpTamanhoMaximoNossoNum, u'0');
}

QString TDOZuBancoBanese::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Going through an integer drops the account's own leading zeros before it is padded again to
    // eight: agency "35", account "1234" and digit "5" print as "35/000012345".
    return c.Agencia() + u'/' + PadLeft(QString::number(Inteiro(c.Conta().trimmed())), 8, u'0') + c.ContaDigito();
}

// The key is defined for its 23-digit base only: another width (a three-digit agency, a long
// account) would print a barcode the bank cannot read, so it is refused.
QString TDOZuBancoBanese::CalcularCampoASBACE(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Eight digits of account plus its digit, cut to the bank's account width so that a longer
    // digit field cannot widen the key.
    const QString lConta = (PadLeft(QString::number(Inteiro(c.Conta().trimmed())), 8, u'0') + c.ContaDigito())
                               .trimmed()
                               .left(DOZuBanco()->TamanhoConta());
    // Agency 35, account 1234-5 and printed number 123456785 give "35" + "000012345" + "123456785"
    // + "047", which is 2 + 9 + 9 + 3 = 23 digits.
    const QString lBase = c.Agencia().trimmed() + lConta + MontarCampoNossoNumero(ATitulo).trimmed() +
                          PadLeft(QString::number(fpNumero), 3, u'0');
    if (lBase.size() != 23)
        throw EDOZuBoleto(QStringLiteral("Título %1: a chave ASBACE do Banese tem 23 dígitos de agência (2), conta (9) "
                                         "e nosso número (9) com o banco; \"%2\" tem %3.")
                              .arg(ATitulo.NumeroDocumento(), lBase)
                              .arg(lBase.size()));
    // The two check digits bring the key to the 25 digits of the barcode's free field.
    return lBase + ChaveASBACE::Digitos(lBase);
}

QString TDOZuBancoBanese::ASBACE() const
{
    QStringList lGrupos;
    // Seven groups cover 28 positions, so a 25-digit key shows six groups of four and a last one
    // of a single digit. mid() past the end gives an empty string, so a shorter key is no error
    // but leaves trailing spaces.
    for (int i = 0; i < 7; ++i)
        lGrupos << fASBACE.mid(4 * i, 4);
    return lGrupos.join(u' ');
}

QString TDOZuBancoBanese::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const QString lChave = CalcularCampoASBACE(ATitulo);
    // Kept for ASBACE(), which therefore shows the latest title whose barcode was built. When the
    // key is refused, the exception leaves the previous one in place.
    fASBACE = lChave;
    return lChave;
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoBanese::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // Outside CNAB 240 the codes 29, 33, 34 and 35 are not looked up at all, so a CNAB 400 file
    // cannot yield kinds that belong to the other layout.
    if (SoCnab240(ACodOcorrencia) && Boleto().LayoutRemessa() != c240)
        return toRetornoOutrasOcorrencias;
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return Ocorrencias().Membro(c); });
}

QString TDOZuBancoBanese::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const QString lCodigo = Ocorrencias().Codigo(ATipoOcorrencia);
    // The reverse of CodOcorrenciaToTipo is not exact: a kind whose code is 33 gives "33" under
    // CNAB 240 but "02" under CNAB 400.
    return SoCnab240(Inteiro(lCodigo)) && Boleto().LayoutRemessa() != c240 ? QStringLiteral("02") : lCodigo;
}

// A kind without a code reads as "02", and so its text.
QString TDOZuBancoBanese::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Going through the code keeps text and code in step, including the layout's fallback to "02".
    return Ocorrencias().Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

// Each kind reads its part of the FEBRABAN lists: write-offs 9 to 15 and settlements 1 to 8 of
// the settlement list, the fees, and rejections 1 to 68; other codes of a kind with a list answer
// "NN - Outros Motivos".
QString TDOZuBancoBanese::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    using TabelasBancoBanestes::TListaMotivos;
    QString lTexto;
    switch (ATipoOcorrencia) {
    case toRetornoBaixado:
        // Write-offs and settlements share one list, and the range decides which half may answer:
        // code 9 has a text for a write-off, while for a settlement it falls through to the
        // generic answer.
        if (ACodMotivo >= 9 && ACodMotivo <= 15)
            lTexto = TabelasBancoBanestes::TextoDaLista(TListaMotivos::Liquidacao, ACodMotivo);
        break;
    case toRetornoLiquidado:
        if (ACodMotivo >= 1 && ACodMotivo <= 8)
            lTexto = TabelasBancoBanestes::TextoDaLista(TListaMotivos::Liquidacao, ACodMotivo);
        break;
    case toRetornoTarifaOcorrencias: lTexto = TabelasBancoBanestes::TextoDaLista(TListaMotivos::Tarifas, ACodMotivo); break;
    case toRetornoRegistroRecusado:
    case toRetornoEntradaRejeitadaCarne:
        if (ACodMotivo >= 1 && ACodMotivo <= 68)
            lTexto = TabelasBancoBanestes::TextoDaLista(TListaMotivos::Rejeicao, ACodMotivo);
        break;
    // A kind without a list returns at once with an empty string and so never reaches the "Outros
    // Motivos" answer below.
    default: return QString();
    }
    return lTexto.isEmpty() ? ComumCnab400::OutrosMotivos(ACodMotivo, 2) : lTexto;
}

QString TDOZuBancoBanese::CodigoLiquidacao_Descricao(int ACodigo)
{
    // Linear search over codes 2 to 8; 1 or 9, for example, finds nothing and gives an empty
    // string.
    for (const TCodigoTexto<int> &l : kLiquidacao)
        if (l.Membro == ACodigo)
            return QString::fromUtf8(l.Texto);
    return QString();
}

// --- remittances

void TDOZuBancoBanese::PrepararTitulo(const TDOZuTitulo &t)
{
    // FValores is reused from title to title and each branch below fills just its own layout's
    // values, so the other layout's fields may still hold an earlier title's data. This has to run
    // before the records are built, since the fields read from Valores().
    TValores &v = FValores;
    const QString lDigitos = SoDigitos(t.NossoNumero());
    // Skips the first two digits and takes up to 17 of the rest, so "12345678" becomes "345678"; a
    // number without digits gives an empty value.
    v.NossoNumero240 = lDigitos.trimmed().isEmpty() ? QString() : lDigitos.mid(2, 17);
    v.NossoNumero400 = t.NossoNumero().left(8) + CalcularDigitoVerificador(t);
    if (Boleto().LayoutRemessa() == c240) {
        // The position is the code: CH is 01, DM is 02 and CPR, the last, is 25. Inserting or
        // reordering an entry renumbers those after it.
        static constexpr const char *kEspecies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC",  "NCC", "NCE",
                                                    "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",  "RC",  "FAT",
                                                    "ND", "AP", "ME", "PC", "NF", "DD", "CPR"};
        // Stays for a kind that is not in the list.
        v.Especie = QStringLiteral("99");
        for (int i = 0; i < int(std::size(kEspecies)); ++i)
            if (t.EspecieDoc().compare(QLatin1StringView(kEspecies[i]), Qt::CaseInsensitive) == 0)
                v.Especie = PadLeft(QString::number(i + 1), 2, u'0');
        // A code given on the title wins and is cut to its first character. Without one, positive
        // interest gives "1" and no interest gives "3".
        v.CodigoMora = t.ValorMoraJuros() > 0 && t.CodigoMora().isEmpty() ? QStringLiteral("1")
                       : t.CodigoMora().isEmpty()                         ? QStringLiteral("3")
                                                                          : t.CodigoMora().left(1);
        // Both the date and a positive number of days are needed; with either missing the title
        // goes out as "3" with "00" days.
        const bool lProtesto = t.DataProtesto() > 0 && t.DiasDeProtesto() > 0;
        v.Protesto = lProtesto ? QStringLiteral("1") : QStringLiteral("3");
        v.DiasProtesto = lProtesto ? PadLeft(QString::number(t.DiasDeProtesto()), 2, u'0') : QStringLiteral("00");
        // A write-off date counts when it falls after the due date: due on the 10th and written
        // off on the 25th gives code "1" and "15" days. Without it the days are "060", and the
        // code becomes "2" if the protest date is after the due date.
        const bool lBaixa = t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento();
        v.CodigoBaixa = t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento() && !lBaixa ? QStringLiteral("2")
                                                                                              : QStringLiteral("1");
        v.DiasBaixa = lBaixa ? QString::number(DaysBetween(t.Vencimento(), t.DataBaixa())) : QStringLiteral("060");
        // A TDateTime counts days, so the default is the day after the due date.
        v.DataMulta = t.DataMulta() > 0 ? t.DataMulta() : t.Vencimento() + 1;
    } else {
        // Kinds not listed go out as "01", so a new instruction needs its own case here or it is
        // sent under that code.
        switch (t.OcorrenciaOriginal().Tipo()) {
        case toRemessaBaixar: v.Movimento400 = QStringLiteral("02"); break;
        case toRemessaConcederAbatimento: v.Movimento400 = QStringLiteral("04"); break;
        case toRemessaCancelarAbatimento: v.Movimento400 = QStringLiteral("05"); break;
        case toRemessaAlterarVencimento: v.Movimento400 = QStringLiteral("06"); break;
        case toRemessaAlterarNumeroControle: v.Movimento400 = QStringLiteral("08"); break;
        case toRemessaProtestar: v.Movimento400 = QStringLiteral("09"); break;
        case toRemessaCancelarInstrucaoProtesto: v.Movimento400 = QStringLiteral("18"); break;
        case toRemessaCancelarInstrucaoProtestoBaixa: v.Movimento400 = QStringLiteral("20"); break;
        case toRemessaOutrasOcorrencias: v.Movimento400 = QStringLiteral("31"); break;
        default: v.Movimento400 = QStringLiteral("01"); break;
        }
    }
}

// The counters start at every header: a run that stopped part-way does not number the next
// file on.
QString TDOZuBancoBanese::GerarRegistroHeader240(int ANumeroRemessa)
{
    // Reset before the base class builds the header, so the counters are at zero even if that call
    // throws.
    fRegLote = 0;
    fQtRegLote = 0;
    fValorTotalDocs = Currency();
    return TDOZuBancoClass::GerarRegistroHeader240(ANumeroRemessa);
}

// P, Q and R numbered as written: FEBRABAN's frame, which the bank validates, numbers every
// detail record of the lot, so the three segments of a title do not share one number.
QString TDOZuBancoBanese::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo(ATitulo);
    // Total and ordinal are advanced before the records are built, so fields that read them
    // already include this title.
    fValorTotalDocs += ATitulo.ValorDocumento();
    ++fRegLote;
    TContextoBoleto c(*this, &ATitulo);
    // Segments already in the lot: 0 for the first title, 3 for the second, and the numbering
    // carries on from there.
    c.SegmentosLote = fQtRegLote;
    const QString lTexto = MontarRegistros(
        LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ, TTipoRegistroCnab::SegmentoR}, c);
    fQtRegLote += 3;
    return lTexto;
}

QString TDOZuBancoBanese::GerarRegistroTrailler240(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    // The destructor runs after the return expression is evaluated, so the trailers still see the
    // counters, and it also clears them when building a record throws.
    struct TZerar {
        TDOZuBancoBanese &b;
        ~TZerar()
        {
            b.fRegLote = 0;
            b.fQtRegLote = 0;
            b.fValorTotalDocs = Currency();
        }
    } lZerar{*this};
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::TrailerLote, TTipoRegistroCnab::TrailerArquivo}, c);
}

void TDOZuBancoBanese::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    PrepararTitulo(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // Lines already in the remittance, taken before this record is added.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}
