/*
 * Writes Money Plus remittances in CNAB 400 and CNAB 240, with occurrence and motive codes taken
 * from Bradesco's tables. Each title first has its derived values put into FValores, which the
 * object exposes through Valores(), and the records are then built from a layout and a context
 * holding the running count. In CNAB 400, fpLayoutVersaoArquivo decides the kind codes, the
 * instructions and which extra record may follow the detail. In CNAB 240, the numbering comes from
 * the title's place in the list, remembered between calls in FIndiceTitulo, so writing titles in
 * list order is the quick path.
 */
#include "boleto/bancos/DOZuBancoBradescoMoneyPlus.h"

#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/TabelasBancoBradesco.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TEspecie = TCodigoTexto<const char *>;

// clang-format off
constexpr TEspecie kEspecies240[] = {
    {"01", "CH"}, {"02", "DM"}, {"03", "DMI"}, {"04", "DS"}, {"05", "DSI"}, {"06", "DR"}, {"07", "LC"}, {"08", "NCC"},
    {"09", "NCE"}, {"10", "NCI"}, {"11", "NCR"}, {"12", "NP"}, {"13", "NPR"}, {"14", "TM"}, {"15", "TS"}, {"16", "NS"},
    {"17", "RC"}, {"18", "FAT"}, {"19", "ND"}, {"20", "AP"}, {"21", "ME"}, {"22", "PC"}, {"23", "NF"}, {"24", "DD"},
    {"25", "CPR"},
};
// The same kind has another code here: DM is "01" in this table and "02" in the other two, so the
// tables cannot be merged.
constexpr TEspecie kEspeciesVersao2[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "CS"}, {"05", "REC"}, {"10", "LC"}, {"11", "ND"}, {"12", "DS"},
    {"32", "BDP"}, {"99", "OU"},
};
// Close to the CNAB 240 table but not equal: 23 is PF here and NF there, and the codes after 25
// exist in this one alone.
constexpr TEspecie kEspecies400[] = {
    {"01", "CH"}, {"02", "DM"}, {"03", "DMI"}, {"04", "DS"}, {"05", "DSI"}, {"06", "DR"}, {"07", "LC"}, {"08", "NCC"},
    {"09", "NCE"}, {"10", "NCI"}, {"11", "NCR"}, {"12", "NP"}, {"13", "NPR"}, {"14", "TM"}, {"15", "TS"}, {"16", "NS"},
    {"17", "RC"}, {"18", "FAT"}, {"19", "ND"}, {"20", "AP"}, {"21", "ME"}, {"22", "PC"}, {"23", "PF"}, {"24", "DD"},
    {"25", "CPR"}, {"26", "WT"}, {"27", "DAE"}, {"28", "DAM"}, {"29", "DAU"}, {"30", "EC"}, {"31", "CC"}, {"32", "BP"},
    {"99", "OU"},
};
// clang-format on

// The code of a kind compared without regard to case, or AOutro.
QString Especie(std::span<const TEspecie> AEspecies, const QString &AEspecie, const QString &AOutro)
{
    // Blanks around the kind are dropped before comparing, so " dm " finds DM. The first match
    // wins.
    const QString lEspecie = AEspecie.trimmed();
    for (const TEspecie &e : AEspecies)
        if (lEspecie.compare(QLatin1StringView(e.Membro), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.Codigo);
    return AOutro;
}

}  // namespace

TDOZuBancoBradescoMoneyPlus::TDOZuBancoBradescoMoneyPlus(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // The version 84 set here is neither 2 nor 3, so by itself it leads to the general CNAB 400
    // form: the larger kind table, calculated instructions, and neither record 3 nor record 7.
    fpDigito = 7;
    fpNome = QStringLiteral("MONEYPLUS");
    fpNumero = 274;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
    fpDensidadeGravacao = QStringLiteral("06250");
    fpModuloMultiplicadorInicial = 2;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = QStringLiteral("MX");
    FDigitosSequencialArquivoRemessa = 7;
}

// --- numbers

QString TDOZuBancoBradescoMoneyPlus::FormatarDigitoVerificador()
{
    // Both values come from the latest calculation in fpModulo, so nothing else may calculate with
    // it in between. The letter stands in for 11 - 1 = 10, which has two digits.
    return fpModulo.ModuloFinal() == 1 ? QStringLiteral("P") : QString::number(fpModulo.DigitoFinal());
}

// Agency (4), portfolio (2), number (11), the account's last seven and "0".
QString TDOZuBancoBradescoMoneyPlus::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Portfolio and number are not padded here, so the total of 4 + 2 + 11 + 7 + 1 = 25 holds when
    // they arrive with their full width.
    return PadLeft(SoDigitos(c.Agencia()), fpTamanhoAgencia, u'0') + ATitulo.Carteira() + ATitulo.NossoNumero() +
           PadLeft(c.Conta().right(7), 7, u'0') + u'0';
}

QString TDOZuBancoBradescoMoneyPlus::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return ATitulo.Carteira() + u'/' + ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoBradescoMoneyPlus::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Going through a number drops the account's leading zeros: agency 1234, account 0012345 and
    // digit 6 print as "1234 / 12345-6".
    return c.Agencia().right(4) + QStringLiteral(" / ") + QString::number(LerInteiroCnab(c.Conta(), 0)) + u'-' + c.ContaDigito();
}

QString TDOZuBancoBradescoMoneyPlus::DefineEspecieDoc(const TDOZuTitulo &ATitulo)
{
    // A kind without a code ends differently in each layout: "99" in CNAB 240, the title's own
    // text in version 2, so a code typed directly passes through, and two blanks in the others.
    if (Boleto().LayoutRemessa() == c240)
        return Especie(kEspecies240, ATitulo.EspecieDoc(), QStringLiteral("99"));
    if (fpLayoutVersaoArquivo == 2)
        return Especie(kEspeciesVersao2, ATitulo.EspecieDoc(), ATitulo.EspecieDoc());
    return Especie(kEspecies400, ATitulo.EspecieDoc(), QStringLiteral("  "));  // no code: blanks
}

double TDOZuBancoBradescoMoneyPlus::DefinePercentualMulta(const TDOZuTitulo &ATitulo)
{
    if (!ATitulo.MultaValorFixo())
        return ATitulo.PercentualMulta();
    const double lDocumento = ATitulo.ValorDocumento().ToDouble();
    // A fixed fine of 50.00 on 2000.00 gives 2.5%. The test for a positive amount avoids a
    // division by zero.
    return lDocumento > 0 ? ATitulo.PercentualMulta() / lDocumento * 100 : 0;
}

// --- code tables: Bradesco's, by the layout being read or written

int TDOZuBancoBradescoMoneyPlus::DefinePosicaoAgenciaRetorno() { return Boleto().LayoutRemessa() == c240 ? 53 : 24; }
// The account starts six positions after the agency in CNAB 240 (53 and 59) and four after it in
// CNAB 400 (24 and 28), so the two methods have to agree on the layout.
int TDOZuBancoBradescoMoneyPlus::DefinePosicaoContaRetorno() { return Boleto().LayoutRemessa() == c240 ? 59 : 28; }

TDOZuTipoOcorrencia TDOZuBancoBradescoMoneyPlus::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return TabelasBancoBradesco::CodOcorrenciaToTipo(ACodOcorrencia, Boleto().LayoutRemessa() == c240);
}

QString TDOZuBancoBradescoMoneyPlus::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBradesco::TipoOcorrenciaToCod(ATipoOcorrencia, Boleto().LayoutRemessa() == c240);
}

QString TDOZuBancoBradescoMoneyPlus::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBradesco::DescricaoOcorrencia(ATipoOcorrencia, Boleto().LayoutRemessa() == c240);
}

QString TDOZuBancoBradescoMoneyPlus::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return TabelasBancoBradesco::DescricaoMotivo(ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBancoBradescoMoneyPlus::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoBradesco::OcorrenciasRemessa().Membro(c); });
}

QString TDOZuBancoBradescoMoneyPlus::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return TabelasBancoBradesco::MovimentosRemessa(Boleto().LayoutRemessa() == c240).Codigo(ATipoOcorrencia);
}

// --- remittance

void TDOZuBancoBradescoMoneyPlus::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // This is the member itself, not a fresh copy. Its six fields are each assigned below before a
    // record is built, and a new field must be too, or it would carry over from the previous
    // title.
    TValores &v = FValores;
    // When the bank issues the slip, the number is sent as zeros even if the title already has
    // one.
    if (Boleto().Cedente().ResponEmissao() == tbBancoEmite) {
        v.NossoNumero = QString(11, u'0');
        v.Digito = QStringLiteral("0");
    } else {
        v.NossoNumero = ATitulo.NossoNumero();
        v.Digito = CalcularDigitoVerificador(ATitulo);
    }
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = DefineEspecieDoc(ATitulo);
    v.Instrucoes = fpLayoutVersaoArquivo == 2 ? QString(4, u' ') : DefineInstrucoesProtestoBaixa(ATitulo);
    v.Multa = Centavos(DefinePercentualMulta(ATitulo));
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    // One invoice is enough to switch to the longer detail. The later records come from the common
    // layout in both cases.
    const bool lNFe = ATitulo.ListaDadosNFe().Count() > 0;
    ARemessa.Add(MontarRegistro((lNFe ? LayoutNFe400() : LayoutCnab400()).Registro(TTipoRegistroCnab::Detalhe1), c));
    QString lMensagem = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    if (!lMensagem.isEmpty()) {
        // Upper-cased in place before it is added, because the list gets the text as it stands at
        // that moment.
        MaiusculasAsciiCnab(lMensagem);
        ARemessa.Add(lMensagem);
    }
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    if (fpLayoutVersaoArquivo == 3 && ATitulo.DataProtesto() > ATitulo.Vencimento()) {
        // The count is refreshed because the message is optional: after a header and a detail it
        // is 2 without a message and 3 with one.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe3), c));
    }
    // The version cannot be 2 and 3 at once, so a title gets at most one of these two records.
    if (fpLayoutVersaoArquivo == 2 && !ATitulo.Sacado().SacadoAvalista().NomeAvalista().isEmpty()) {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe7), c));
    }
}

// P, Q and R numbered from the title's place in the list: 3 × place + 1, 2 and 3.
QString TDOZuBancoBradescoMoneyPlus::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    const auto &lTitulos = Boleto().ListadeBoletos();
    // Titles are written in list order: the next place is tried before the list is searched.
    const int lProximo = FIndiceTitulo + 1;
    // Titles are compared by address, so the caller must pass the object in the list and not a
    // copy. FIndiceTitulo starts at -1, which makes place 0 the first one tried. When a second
    // file starts again at the first title, the guess fails and the search finds it.
    FIndiceTitulo = lProximo < lTitulos.Count() && lTitulos.GetObject(lProximo) == &ATitulo ? lProximo : lTitulos.IndexOf(&ATitulo);
    // These three values are renewed for CNAB 240; the other fields of FValores keep what a CNAB
    // 400 call left there.
    FValores.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    FValores.Especie = DefineEspecieDoc(ATitulo);
    FValores.Digito = CalcularDigitoVerificador(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // The third title has place 2, so 3 * 2 = 6 segments come before it and its own are 7, 8 and
    // 9. This works because P, Q and R are written for each title, with no optional segment.
    c.SegmentosLote = 3 * FIndiceTitulo;
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ, TTipoRegistroCnab::SegmentoR}, c);
}
