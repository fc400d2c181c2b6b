/*
 * Writes Banco Sofisa's CNAB 400 remittance and reads its CNAB 400 return, mostly by swapping rows
 * into the layouts of the parent class. For a remittance, GerarRegistroTransacao400 works the
 * title out into FValores and then builds the detail and, if there are message lines, a second
 * record. For a return, the rows put header and company data into the context, LerHeader moves
 * them to the beneficiary, and LerDetalhe completes each title after its rows are read. One modulo
 * 10 digit serves the remittance, the barcode and the printed number. Reading a number also sets
 * the width kept in fpTamanhoMaximoNossoNum.
 */
#include "boleto/bancos/DOZuBancoSofisa.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The pointer is followed without a check, so this is for detail rows and LerDetalhe, where a
// title is current, and not for header rows.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// The bank writes hyphens where the Santander-based texts have en dashes.
QString ComHifens(QString ATexto) { return ATexto.replace(QChar(0x2013), u'-'); }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// clang-format off
constexpr TCampoBoleto kDataHeader[] = {
    {95, 100, Data("ddmmyy"), FONTE("DataArquivo", TValorCnab::Data(c.Boleto.DataArquivo() == 0 ? c.Agora
                                                                                                : c.Boleto.DataArquivo()))}};
// An eleven-character number such as 00123456789 loses its first character and goes out as
// 0123456789. The digit has its own position after it.
constexpr TCampoBoleto kNossoNumero[] = {
    { 63,  72, Num,     FONTE("NossoNumero", c.T().NossoNumero().right(10))},
    { 73,  73, Alfa,    FONTE("NossoNumero.Digito", c.Banco.CalcularDigitoVerificador(c.T())), ComoGuardado},
    { 74,  89, Brancos},
};
constexpr TCampoBoleto kDocumento[] = {{111, 120, Alfa, FONTE("NumeroDocumento", c.T().NumeroDocumento())}};
constexpr TCampoBoleto kBanco[] = {{140, 142, Fixo, "637"}, {143, 147, Fixo, "00000"}};
constexpr TCampoBoleto kInstrucao2[] = {{159, 160, Num, FONTE("Instrucao2", c.T().Instrucao2().trimmed())}};
constexpr TCampoBoleto kEndereco[] = {
    {275, 314, Alfa, FONTE("Sacado.Endereco", (c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero()).trimmed())}};
constexpr TTrocaBoleto kTrocas[] = {
    {TTipoRegistroCnab::HeaderArquivo, 95, kDataHeader},
    {TTipoRegistroCnab::Detalhe1, 63, kNossoNumero},
    {TTipoRegistroCnab::Detalhe1, 111, kDocumento},
    {TTipoRegistroCnab::Detalhe1, 140, kBanco},
    {TTipoRegistroCnab::Detalhe1, 159, kInstrucao2},
    {TTipoRegistroCnab::Detalhe1, 275, kEndereco},
};
// The detail swaps of kTrocas without the header date, since this layout is asked only for its
// detail record. A swap added to the detail there must be repeated here.
constexpr TTrocaBoleto kTrocasNFe[] = {
    {TTipoRegistroCnab::Detalhe1, 63, kNossoNumero},
    {TTipoRegistroCnab::Detalhe1, 111, kDocumento},
    {TTipoRegistroCnab::Detalhe1, 140, kBanco},
    {TTipoRegistroCnab::Detalhe1, 159, kInstrucao2},
    {TTipoRegistroCnab::Detalhe1, 275, kEndereco},
};
// clang-format on

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// The reverse of kEspecies in GerarRegistroTransacao400; a kind added to one belongs in the other,
// or it will not survive the trip to the bank and back.
constexpr TCodigoTexto<const char *> kEspeciesRetorno[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "CH"}, {"04", "LC"}, {"05", "RC"},
    {"08", "AS"}, {"12", "DS"}, {"31", "CC"}, {"99", "OU"},
};
constexpr TEspeciesDocCnab kTabelaEspecies{kEspeciesRetorno};

// clang-format off
constexpr TCampoRetornoBoleto kHeader[] = {
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, V &l) {
        // The one header date serves both as the file's date and as the credit posting date.
        c.Boleto.SetDataCreditoLanc(l.Data);
        c.Boleto.SetDataArquivo(l.Data); }},
    {109, 113, L::Inteiro,    "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// Agency and document are taken from the first detail, not the header. LerHeader depends on them,
// so they must be in the context before it runs.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {169, 172, L::Aparado,  "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    {173, 173, L::ComoLido, "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
};
constexpr TCampoRetornoBoleto kDetalhe[] = {
    { 38,  62, L::Aparado,    "SeuNumero",       [](C &c, V &l) { T(c).SetSeuNumero(l.Texto.toString()); }},
    { 95, 107, L::ComoLido,   "NossoNumeroCorrespondente", [](C &c, V &l) {
        T(c).SetNossoNumeroCorrespondente(l.Texto.toString()); }},
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, V &l) {
        // The number is kept in the context besides the type set on the title, because LerDetalhe
        // uses it to decide whether there are motives to read.
        c.CodigoOcorrencia = int(l.Inteiro);
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia)); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    {174, 175, L::Inteiro,    "EspecieDoc",      [](C &c, V &l) {
        // Code 1 is looked up as "01" and sets DM. A code not in the table leaves the title's kind
        // untouched; the 0 returned by the lambda is not used.
        ComDoisDigitos(int(l.Inteiro), [&](QStringView ACodigo) {
            if (const auto *e = kTabelaEspecies.LinhaDoCodigo(ACodigo))
                T(c).SetEspecieDoc(QString::fromLatin1(e->Membro));
            return 0;
        }); }},
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    {267, 279, L::Valor,      "ValorMoraJuros",  [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {386, 391, L::DataDDMMYY, "DataCredito",     [](C &c, V &l) {
        // Zeros in these positions mean that no credit date came, and the title then keeps the one
        // it had.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetDataCredito(l.Data); }},
};
// clang-format on

void LerHeader(TContextoRetornoBoleto &c, const QString &)
{
    // Any type but 0 is a company with fourteen digits.
    const bool lEmpresa = c.TipoInscricao != 0;
    // The field has fourteen characters. For a person the first three are padding: 00011122233344
    // becomes 11122233344.
    const QString lDocumento = lEmpresa ? c.Documento : c.Documento.mid(3);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    lCedente.SetTipoInscricao(lEmpresa ? pJuridica : pFisica);
    // The check runs while the beneficiary still holds its own agency and document. Further down
    // they would already be replaced by those of the file. The account goes empty because the rows
    // read none.
    c.Banco.ValidarDadosRetorno(c.Agencia, QString(), lDocumento, false);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(lDocumento);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(c.AgenciaDigito);
    // The account is cleared too, so after a return the beneficiary no longer has the one it was
    // set up with.
    lCedente.SetConta(QString());
    lCedente.SetContaDigito(QString());
}

// The number by the class's width, and the motives up to the first "00".
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // The number is set before the test of the occurrence, so a title without one still gets its
    // number.
    TDOZuTitulo &t = T(c);
    t.SetNossoNumero(c.Banco.DefineNossoNumeroRetorno(ALinha));
    if (c.CodigoOcorrencia <= 0)
        return;
    // Four pairs of digits are read, at 378, 380, 382 and 384. With 03120000 the motives 03 and 12
    // are kept and the third pair ends the loop.
    for (int lPosicao = 378; lPosicao <= 384; lPosicao += 2) {
        const QString lMotivo = Trecho(ALinha, lPosicao, lPosicao + 1);
        if (lMotivo == QLatin1StringView("00"))
            break;
        // Code and description are added together, so the same index in both lists speaks of the
        // same motive. The description depends on the occurrence type, already set by the row at
        // 109-110.
        t.MotivoRejeicaoComando().Add(lMotivo);
        t.DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), lMotivo));
    }
}

}  // namespace

TDOZuBancoSofisa::TDOZuBancoSofisa(TDOZuBanco *AOwner) : TDOZuBancoSofisaSantander(AOwner)
{
    fpDigito = 9;
    fpNome = QStringLiteral("Banco Sofisa");
    fpNumero = 637;
    fpNumeroCorrespondente = 0;
    // Only the starting width: DefineNossoNumeroRetorno changes it to 11 or back to 10.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoCarteira = 3;
    fpTamanhoConta = 10;
}

// --- numbers

// Módulo 10 from the right with weights 2 and 1, products summed digit by digit; a
// character that is no digit adds nothing but takes its weight.
QString TDOZuBancoSofisa::Digito(const QString &ACarteira, const QString &ANossoNumero) const
{
    // Agency is padded to four digits, while the number enters at the length it is given. As
    // weights are counted from the right, that length decides which weight the wallet and agency
    // digits get.
    const QString lTexto = PadLeft(Boleto().Cedente().Agencia(), 4, u'0') + ACarteira.trimmed() + ANossoNumero;
    int lSoma = 0;
    int lPeso = 2;
    // The weight flips between 2 and 1 in the loop header, so the continue below cannot skip the
    // flip.
    for (qsizetype i = lTexto.size() - 1; i >= 0; --i, lPeso = 3 - lPeso) {
        const char16_t ch = lTexto.at(i).unicode();
        if (ch < u'0' || ch > u'9')
            continue;
        // A product above 9 is split: 7 times 2 is 14, which adds 1 + 4 = 5.
        const int p = (ch - u'0') * lPeso;
        lSoma += p / 10 + p % 10;
    }
    // Agency 0001, wallet 1 and number 0000000012 sum to 4 + 1 + 2 + 1 = 8, so the digit is 2. A
    // multiple of ten gives 0, never 10.
    return QString::number(lSoma % 10 == 0 ? 0 : 10 - lSoma % 10);
}

QString TDOZuBancoSofisa::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    return Digito(ATitulo.Carteira(), ATitulo.NossoNumero());
}

// A wallet outside these four is returned as it came, so one already in printed form, such as 121,
// passes unchanged.
QString TDOZuBancoSofisa::CarteiraImpressa(const QString &ACarteira)
{
    switch (Inteiro(ACarteira)) {
    case 1: return QStringLiteral("121");
    case 4: return QStringLiteral("101");
    case 5: return QStringLiteral("102");
    case 6: return QStringLiteral("201");
    default: return ACarteira;
    }
}

// The digit is worked out over the printed wallet, not the title's own, so it can differ from
// CalcularDigitoVerificador. Agency 0001 with digit 9, wallet 1 and number 0000000012 print as
// 00019/121/0000000012-8, while the wallet 1 itself gives digit 2.
QString TDOZuBancoSofisa::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    const QString lCarteira = CarteiraImpressa(ATitulo.Carteira());
    return PadLeft(lCedente.Agencia(), 4, u'0') + PadLeft(lCedente.AgenciaDigito(), 1, u'0') + u'/' +
           PadLeft(lCarteira, 3, u'0') + u'/' + PadLeft(ATitulo.NossoNumero(), 10, u'0') + u'-' +
           Digito(lCarteira, ATitulo.NossoNumero());
}

QString TDOZuBancoSofisa::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    return lCedente.Agencia() + lCedente.AgenciaDigito() + u'/' + lCedente.CodigoCedente();
}

// The free field of a barcode has 25 positions: 4 of agency, 7 of operation, 10 of number and 1 of
// digit leave 3 for the wallet, which is not padded here and so must come with three digits.
QString TDOZuBancoSofisa::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    return PadLeft(lCedente.Agencia().trimmed(), 4, u'0') + ATitulo.Carteira().trimmed() +
           PadLeft(lCedente.Operacao(), 7, u'0') + PadLeft(ATitulo.NossoNumero(), 10, u'0') +
           CalcularDigitoVerificador(ATitulo);
}

// --- tables

TDOZuTipoOcorrencia TDOZuBancoSofisa::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    const TDOZuTipoOcorrencia lTipo = TDOZuBancoSofisaSantander::CodOcorrenciaToTipo(ACodOcorrencia);
    // Zero and negative codes mean no occurrence, whatever the parent answered. Code 1 also has
    // its own meaning here; the others keep the parent's type.
    if (ACodOcorrencia <= 0)
        return toTipoOcorrenciaNenhum;
    return ACodOcorrencia == 1 ? toRetornoEntradaConfirmadaNaCip : lTipo;
}

QString TDOZuBancoSofisa::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The dashes are changed first because the text removed next is written with a plain hyphen
    // and would not match an en dash.
    return ComHifens(TDOZuBancoSofisaSantander::TipoOcorrenciaToDescricao(ATipoOcorrencia))
        .remove(QStringLiteral(" - ver motivo"));
}

QString TDOZuBancoSofisa::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    // LerDetalhe comes through here for each motive, so a return with motives can be read only
    // while the remittance layout is c400.
    if (Boleto().LayoutRemessa() != c400)
        throw Exception(QStringLiteral("Cnab 240 não implementado!"));
    const QString lTexto = TDOZuBancoSofisaSantander::CodMotivoRejeicaoToDescricao(ATipoOcorrencia, ACodMotivo);
    return lTexto.startsWith(QLatin1StringView("?? ")) ? QStringLiteral("Código de motivo não reconhecido!")
                                                      : ComHifens(lTexto);
}

// --- files

void TDOZuBancoSofisa::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    static constexpr std::pair<TDOZuTipoOcorrencia, const char *> kMovimentos[] = {
        {toRemessaBaixar, "02"}, {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"}, {toRemessaProtestar, "09"}, {toRemessaNaoProtestar, "10"},
        {toRemessaCancelarInstrucaoProtesto, "18"}};
    static constexpr std::pair<const char *, const char *> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RC", "05"},
        {"AS", "08"}, {"DS", "12"}, {"CC", "31"}, {"OU", "99"}};
    TValores v;
    const int lCarteira = Inteiro(ATitulo.Carteira());
    // Wallet 101 becomes 4, 102 becomes 5, 121 and 201 become 6, and anything else goes out as 1.
    v.CodigoCarteira = lCarteira == 101   ? QStringLiteral("4")
                       : lCarteira == 102 ? QStringLiteral("5")
                       : lCarteira == 121 || lCarteira == 201 ? QStringLiteral("6")
                                                              : QStringLiteral("1");
    // Registration is the default: an occurrence missing from kMovimentos is sent as 01.
    v.Movimento = QStringLiteral("01");
    for (const auto &[t, m] : kMovimentos)
        if (ATitulo.OcorrenciaOriginal().Tipo() == t)
            v.Movimento = QString::fromLatin1(m);
    const QString lEspecie = ATitulo.EspecieDoc().trimmed();
    // A kind not in the table is sent as it stands, so a title that already carries a code such as
    // 02 keeps it.
    v.Especie = lEspecie;
    for (const auto &[e, m] : kEspecies)
        if (lEspecie == QLatin1StringView(e))
            v.Especie = QString::fromLatin1(m);
    v.Instrucao1 = ATitulo.Instrucao1().trimmed();
    // Days count from the due date. An empty date, or one on or before the due date, gives "00";
    // one day later gives "1", with no leading zero.
    const auto lDias = [&](TDateTime AData) {
        return AData > 0 && AData > ATitulo.Vencimento() ? QString::number(DaysBetween(ATitulo.Vencimento(), AData))
                                                         : QStringLiteral("00");
    };
    v.Protesto = lDias(ATitulo.DataProtesto());
    v.CodigoMulta = ATitulo.PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0");
    // A fixed amount is scaled to two decimals and a percentage to four: 2.5 becomes 250 or 25000.
    // Rounding comes before the conversion, which would otherwise cut a product that falls just
    // under the whole number.
    v.Multa = qint64(Round(ATitulo.PercentualMulta() * (ATitulo.MultaValorFixo() ? 100 : 10000)));
    v.DiasMulta = lDias(ATitulo.DataMulta());
    v.DataDesconto = DataOuZeros(ATitulo.DataDesconto(), "ddmmyy");
    // The rows reach the bank through the context, so the values must be stored before the first
    // MontarRegistro. Replacing the whole structure leaves nothing of the title before.
    FValores = std::move(v);

    TContextoBoleto c(*this, &ATitulo);
    // The count of lines already in the file, taken again before the message record so that the
    // two records do not share a count.
    c.Linhas = ARemessa.Count();
    // Invoice data changes only the detail; the message record comes from the ordinary layout in
    // both cases.
    const bool lNFe = ATitulo.ListaDadosNFe().Count() > 0;
    ARemessa.Add(MontarRegistro((lNFe ? LayoutNFeSofisa400() : LayoutCnab400()).Registro(TTipoRegistroCnab::Detalhe1), c));
    if (ATitulo.Mensagem().Count() > 0) {
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2), c));
    }
}

void TDOZuBancoSofisa::LerRetorno240(TStringList &ARetorno)
{
    // The base reader runs first, and when it returns the exception follows in every case, so a
    // CNAB 240 return never ends as a successful reading.
    TDOZuBancoClass::LerRetorno240(ARetorno);
    throw Exception(QStringLiteral("Leitura de retorno padrão CNAB 240 não implementada para Banco Sofisa SA!"));
}

QString TDOZuBancoSofisa::DefineNossoNumeroRetorno(const QString &ARetorno)
{
    // The width stays after the return: the next numbers are kept with it.
    fpTamanhoMaximoNossoNum = Boleto().LerNossoNumeroCompleto() ? 11 : 10;
    // CNAB positions count from 1 and mid() from 0, hence the minus one. Reading the complete
    // number takes one character more.
    return ARetorno.mid(DefinePosicaoNossoNumeroRetorno() - 1, fpTamanhoMaximoNossoNum);
}

void TDOZuBancoSofisa::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    // Three characters are compared as a number, from position 77 in the CNAB 400 return. Text
    // that is no number yields -1 and is refused like another bank's code.
    if (LerInteiroCnab(TrechoCnab(AHeader, ARetorno.PosicaoBanco, ARetorno.PosicaoBanco + 2), -1) != fpNumero)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
}

const TLayoutCnabBoleto &TDOZuBancoSofisa::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Sofisa 637 CNAB 400", TDOZuBancoSofisaSantander::LayoutCnab400(), kTrocas);
    return lLayout;
}

// Kept apart from LayoutCnab400 because it starts from the parent's invoice layout. It is built
// once and shared by all instances.
const TLayoutCnabBoleto &TDOZuBancoSofisa::LayoutNFeSofisa400()
{
    static const TLayoutCnabBoleto lLayout("Sofisa 637 CNAB 400, detalhe com NF-e", TDOZuBancoSofisaSantander::LayoutNFe400(),
                                           kTrocasNFe);
    return lLayout;
}

QList<const TLayoutCnabBoleto *> TDOZuBancoSofisa::LayoutsDoBanco() const { return {&LayoutCnab400(), &LayoutNFeSofisa400()}; }

const TRetornoCnabBoleto &TDOZuBancoSofisa::RetornoCnab400() const
{
    // Only records of type 1 are listed, and each opens a new title. Its rows are read before
    // LerDetalhe, which relies on the occurrence they leave in the context.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {{u'1', TTituloRetornoCnab::Novo, kDetalhe, &LerDetalhe}};
    static constexpr TRetornoCnabBoleto lRetorno{"Sofisa 637 retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeader, kRegistros, kPrimeiroDetalhe, &LerHeader};
    return lRetorno;
}
