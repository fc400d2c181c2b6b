// The own layer's returns as field tables: the generic CNAB 240 and 400 readers, the CNAB 240
// of the banks on FEBRABAN's segments at their own positions, and the one driver that reads
// every table into the controller's titles.
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"

#include "Exception.h"

namespace {

using namespace RetornoProprio;
using L = Leitura;
using V = Lido;

// Takes the number segment T holds at position 133, already read strictly as an integer. Only 1
// and 2 have a kind of their own; another number, such as 0 or 9, gives CobBancTi_Outro rather
// than an error.
TCobBanc_TipoInscricao Inscricao(qint64 ATipo)
{
    return ATipo == 1 ? CobBancTi_PessoaFisica : ATipo == 2 ? CobBancTi_PessoaJuridica : CobBancTi_Outro;
}
// The same mapping for the header's position 18, which is read as trimmed text, so a blank or a
// letter there ends as CobBancTi_Outro without a conversion. The comparison is exact: "01" would
// not match, which is why kInscricao400 compares its two characters itself.
TCobBanc_TipoInscricao Inscricao(QStringView ATipo)
{
    return ATipo == u"1" ? CobBancTi_PessoaFisica : ATipo == u"2" ? CobBancTi_PessoaJuridica : CobBancTi_Outro;
}

// clang-format off
constexpr TCampoRetornoProprio kHeader240[] = {
    { 18,  18, L::Aparado, "Cedente.TipoInscricao", [](C &c, V &l) { T(c).fCedente.fTipoInscricao = Inscricao(l.Texto); }},
    { 19,  32, L::Aparado, "Cedente.NumeroCPFCGC",  [](C &c, V &l) { T(c).fCedente.fNumeroCPFCGC = l.Texto.toString(); }},
    { 33,  48, L::Aparado, "Cedente.CodigoCedente", [](C &c, V &l) { T(c).fCedente.fCodigoCedente = l.Texto.toString(); }},
    { 73, 102, L::Aparado, "Cedente.Nome",          [](C &c, V &l) { T(c).fCedente.fNome = l.Texto.toString(); }},
    { 53,  57, L::Aparado, "CodigoAgencia",         [](C &c, V &l) { Conta(c).fCodigoAgencia = l.Texto.toString(); }},
    { 58,  58, L::Aparado, "DigitoAgencia",         [](C &c, V &l) { Conta(c).fDigitoAgencia = l.Texto.toString(); }},
    { 59,  70, L::Aparado, "NumeroConta",           [](C &c, V &l) { Conta(c).fNumeroConta = l.Texto.toString(); }},
    { 71,  71, L::Aparado, "DigitoConta",           [](C &c, V &l) { Conta(c).fDigitoConta = l.Texto.toString(); }},
};
// The generic segment T, and also the models TRetornoBanco240 takes its rows from by index (0
// nosso número, 1 seu número, up to 7 for the rejection code). Inserting or reordering rows here
// changes what those bank tables read, so new rows belong at the end.
constexpr TCampoRetornoProprio kSegmentoT240[] = {
    { 38,  57, L::Aparado,        "NossoNumero",    [](C &c, V &l) { T(c).fNossoNumero = l.Texto.toString(); }},
    {106, 130, L::Aparado,        "SeuNumero",      [](C &c, V &l) { T(c).fSeuNumero = l.Texto.toString(); }},
    { 82,  96, L::ValorEstrito,   "ValorDocumento", [](C &c, V &l) { T(c).fValorDocumento = l.Valor; }},
    {133, 133, L::InteiroEstrito, "Sacado.TipoInscricao", [](C &c, V &l) { T(c).fSacado.fTipoInscricao = Inscricao(l.Inteiro); }},
    {134, 148, L::Aparado,        "Sacado.NumeroCPFCGC",  [](C &c, V &l) { T(c).fSacado.fNumeroCPFCGC = l.Texto.toString(); }},
    {149, 188, L::Aparado,        "Sacado.Nome",          [](C &c, V &l) { T(c).fSacado.fNome = l.Texto.toString(); }},
    {199, 213, L::ValorEstrito,   "ValorDespesaCobranca", [](C &c, V &l) { T(c).fValorDespesaCobranca = l.Valor; }},
    {214, 223, L::Aparado,        "MotivoRejeicaoComando", [](C &c, V &l) { T(c).fMotivoRejeicaoComando = l.Texto.toString(); }},
};
// Segment U as the generic reader and most banks read it.
constexpr TCampoRetornoProprio kValoresU240[] = {
    { 18,  32, L::ValorEstrito, "ValorMoraJuros",        [](C &c, V &l) { T(c).fValorMoraJuros = l.Valor; }},
    { 33,  47, L::ValorEstrito, "ValorDesconto",         [](C &c, V &l) { T(c).fValorDesconto = l.Valor; }},
    { 48,  62, L::ValorEstrito, "ValorAbatimento",       [](C &c, V &l) { T(c).fValorAbatimento = l.Valor; }},
    { 63,  77, L::ValorEstrito, "ValorIOF",              [](C &c, V &l) { T(c).fValorIOF = l.Valor; }},
    { 78,  92, L::ValorEstrito, "ValorPago",             [](C &c, V &l) { T(c).fValorPago = l.Valor; }},
    { 93, 107, L::ValorEstrito, "ValorLiquidoACreditar", [](C &c, V &l) { T(c).fValorLiquidoACreditar = l.Valor; }},
};
// Kept apart from kValoresU240 because TRetornoBanco240 adds these two only for a bank whose
// positions set OutrosValores; the generic segment U includes them both.
constexpr TCampoRetornoProprio kOutrosValoresU240[] = {
    {108, 122, L::ValorEstrito, "ValorOutrasDespesas",   [](C &c, V &l) { T(c).fValorOutrasDespesas = l.Valor; }},
    {123, 137, L::ValorEstrito, "ValorOutrosCreditos",   [](C &c, V &l) { T(c).fValorOutrosCreditos = l.Valor; }},
};
constexpr TCampoRetornoProprio kDataOcorrenciaU240 =
    {138, 145, L::DataDDMMYYYYEstrita, "DataOcorrencia", [](C &c, V &l) { T(c).fDataOcorrencia = l.Data; }};
// Differs from kDataOcorrenciaU240 only in how the date is read. TRetornoBanco240 takes one or the
// other by DataOcorrenciaOuVazia, so its segment U has the field exactly once.
constexpr TCampoRetornoProprio kDataOcorrenciaOuVaziaU240 =
    {138, 145, L::DataDDMMYYYYOuVazia, "DataOcorrencia", [](C &c, V &l) { T(c).fDataOcorrencia = l.Data; }};
// The amounts are picked by index, so a row added to kValoresU240 reaches the bank tables, which
// copy the whole range, but not this one until it is listed here. The credit date is read strictly
// here, while the bank tables accept an empty one.
constexpr TCampoRetornoProprio kSegmentoU240[] = {
    kValoresU240[0], kValoresU240[1], kValoresU240[2], kValoresU240[3], kValoresU240[4], kValoresU240[5],
    kOutrosValoresU240[0], kOutrosValoresU240[1], kDataOcorrenciaU240,
    {146, 153, L::DataDDMMYYYYEstrita, "DataCredito", [](C &c, V &l) { T(c).fDataCredito = l.Data; }},
};

// What every CNAB 400 return's header and detail give where FEBRABAN puts them.
constexpr TCampoRetornoProprio kHeader400[] = {
    { 47,  76, L::Aparado,           "Cedente.Nome", [](C &c, V &l) { T(c).fCedente.fNome = l.Texto.toString(); }},
    { 77,  79, L::ComoLido,          "Banco",        [](C &c, V &l) { Conta(c).fBanco.SetCodigo(l.Texto.toString()); }},
    { 95, 100, L::DataDDMMYYEstrita, "DataArquivo",  [](C &c, V &l) { c.Controle.fDataArquivo = l.Data; }},
};
// Positions 2 to 3 are compared as two characters, "01" and "02", so a lone "1" padded with a
// blank gives CobBancTi_Outro.
constexpr TCampoRetornoProprio kInscricao400 = {2, 3, L::ComoLido, "Cedente.TipoInscricao", [](C &c, V &l) {
    T(c).fCedente.fTipoInscricao = l.Texto == u"01" ? CobBancTi_PessoaFisica
                                   : l.Texto == u"02" ? CobBancTi_PessoaJuridica : CobBancTi_Outro; }};
// These rows open the detail table of each TRetornoBanco400. The constructor that takes ABase also
// uses their count as its insertion point.
constexpr TCampoRetornoProprio kValores400[] = {
    {153, 165, L::ValorEstrito, "ValorDocumento",  [](C &c, V &l) { T(c).fValorDocumento = l.Valor; }},
    {215, 227, L::ValorEstrito, "ValorIOF",        [](C &c, V &l) { T(c).fValorIOF = l.Valor; }},
    {228, 240, L::ValorEstrito, "ValorAbatimento", [](C &c, V &l) { T(c).fValorAbatimento = l.Valor; }},
    {241, 253, L::ValorEstrito, "ValorDesconto",   [](C &c, V &l) { T(c).fValorDesconto = l.Valor; }},
    {254, 266, L::ValorEstrito, "ValorPago",       [](C &c, V &l) { T(c).fValorPago = l.Valor; }},
    {267, 279, L::ValorEstrito, "ValorMoraJuros",  [](C &c, V &l) { T(c).fValorMoraJuros = l.Valor; }},
};
// clang-format on

// The generic CNAB 400 detail, after the amounts.
// clang-format off
const TCampoRetornoProprio kDetalhe400Generico[] = {
    kInscricao400,
    {  4,  17, L::ComoLido,            "Cedente.NumeroCPFCGC", [](C &c, V &l) { T(c).fCedente.fNumeroCPFCGC = l.Texto.toString(); }},
    { 38,  62, L::Aparado,             "SeuNumero",       [](C &c, V &l) { T(c).fSeuNumero = l.Texto.toString(); }},
    {117, 126, L::Aparado,             "NumeroDocumento", [](C &c, V &l) { T(c).fNumeroDocumento = l.Texto.toString(); }},
    {111, 116, L::DataDDMMYYEstrita,   "DataOcorrencia",  [](C &c, V &l) { T(c).fDataOcorrencia = l.Data; }},
    {280, 292, L::ValorAparadoEstrito, "ValorOutrosCreditos", [](C &c, V &l) { T(c).fValorOutrosCreditos = l.Valor; }},
    { 71,  81, L::ComoLido,            "NossoNumero",     [](C &c, V &l) { T(c).fNossoNumero = l.Texto.toString(); }},
    { 18,  21, L::ComoLido,            "CodigoAgencia",   [](C &c, V &l) { Conta(c).fCodigoAgencia = l.Texto.toString(); }},
    { 22,  22, L::ComoLido,            "DigitoConta",     [](C &c, V &l) { Conta(c).fDigitoConta = l.Texto.toString(); }},
    {109, 110, L::ComoLido,            "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).fOcorrenciaOriginal = l.Texto.toString();
        // The code has to be stored first, as the lookup reads it back from the title.
        // GetDescricaoOcorrencia is virtual, so a bank can keep this generic row and still give
        // its own texts.
        T(c).fDescricaoOcorrenciaOriginal = c.Interface.GetDescricaoOcorrencia(T(c).fOcorrenciaOriginal); }},
    {319, 320, L::ComoLido,            "MotivoRejeicaoComando", [](C &c, V &l) {
        T(c).fMotivoRejeicaoComando = l.Texto.toString();
        // Works like the occurrence above: code first, then the text from the bank's virtual
        // GetDescricaoRejeicao.
        T(c).fDescricaoMotivoRejeicaoComando = c.Interface.GetDescricaoRejeicao(T(c).fMotivoRejeicaoComando); }},
    {107, 108, L::ComoLido,            "Carteira",        [](C &c, V &l) { T(c).fCarteira = l.Texto.toString(); }},
    {189, 201, L::ValorEstrito,        "ValorDespesaCobranca", [](C &c, V &l) { T(c).fValorDespesaCobranca = l.Valor; }},
    {347, 376, L::ComoLido,            "Sacado.Nome",     [](C &c, V &l) { T(c).fSacado.fNome = l.Texto.toString(); }},
};
// clang-format on

void LerHeader240(C &c, const QString &) { Conta(c).fBanco.SetCodigo(c.Interface.GetCodigoBanco()); }

// Runs after the line's fields have been applied, since both values come from fields of the same
// line.
void LerDetalhe400(C &c, const QString &)
{
    TOtr_CobBanc_TiTulo &t = T(c);
    // The generic detail has no credit date field, so the occurrence date stands for it.
    t.fDataCredito = t.fDataOcorrencia;
    // The seu número is trimmed when read, so 25 blanks at 38 to 62 leave it empty and set the
    // flag; one character other than a blank there clears it.
    t.fRetornoNossoNumero = t.fSeuNumero.isEmpty();
}

// --- a bank on FEBRABAN's segments

// The beneficiary of the header is every title's; the payment place is the bank's.
void LerHeaderBanco240(C &c, const QString &)
{
    // Written to the header's working title, from which LerRetornoProprio copies new titles, so it
    // need not be set again for each detail.
    T(c).fLocalPagamento = c.Interface.GetLocalPagamentoPadrao();
}

void LerSegmentoTBanco240(C &c, const QString &ALinha)
{
    TOtr_CobBanc_TiTulo &t = T(c);
    t.fRetornoNossoNumero = c.Posicoes->RetornoNossoNumero;
    if (!c.Posicoes->MotivoComoTexto) {
        // For banks whose codes must be numbers: a failed conversion inside the lookup is reported
        // as an unreadable field, with its positions and line, instead of as a bare conversion
        // error. Other exceptions pass through unchanged.
        try {
            t.fDescricaoMotivoRejeicaoComando = c.DescricaoMotivo(t.fMotivoRejeicaoComando);
        } catch (const EConvertError &) {
            // The end position is inclusive: with the default MotivoTamanho of 2 it is 213 + 2 =
            // 215, so the field named is 214 to 215.
            CampoRetornoCnabIlegivel("MotivoRejeicaoComando", 214, 213 + c.Posicoes->MotivoTamanho,
                                     TLeituraCnab::InteiroEstrito, ALinha, c.Linha);
        }
        return;
    }
    // With MotivoComoTexto a code the lookup cannot explain does not stop the file: the title
    // keeps the raw code in fMotivoRejeicaoComando and gets an empty description.
    try {
        t.fDescricaoMotivoRejeicaoComando = c.DescricaoMotivo(t.fMotivoRejeicaoComando);
    } catch (const Exception &) {
        t.fDescricaoMotivoRejeicaoComando.clear();
    }
}

// Copies a model row and moves it to a bank's position; name, way of reading and target stay the
// model's. Both ends are inclusive: Campo(214, 2, m) covers 214 to 215, and a size of 1 gives De
// equal to Ate.
TCampoRetornoProprio Campo(int ADe, int ATamanho, const TCampoRetornoProprio &AModelo)
{
    TCampoRetornoProprio c = AModelo;
    c.De = ADe;
    c.Ate = ADe + ATamanho - 1;
    return c;
}

}  // namespace

// Builds the bank's tables from its positions, using the generic rows as models. The records and
// FRetorno only view the member vectors, so these must be complete before the records are filled,
// and the object cannot be copied: a copy's views would still point into the first object.
TRetornoBanco240::TRetornoBanco240(const char *ANome, const TPosicoesRetorno240 &p,
                                   QString (*ADescricaoMotivo)(const QString &))
    : FPosicoes(p), FDescricaoMotivo(ADescricaoMotivo)
{
    // clang-format off
    FHeader = {
        {  1,   3, L::Aparado, "Banco", [](C &c, V &l) { Conta(c).fBanco.SetCodigo(l.Texto.toString()); }},
        kHeader240[0], kHeader240[1],
        Campo(p.AgenciaDe, p.AgenciaTamanho, kHeader240[4]),
        Campo(p.ContaDe, p.ContaTamanho, kHeader240[6]),
        Campo(p.DigitoContaDe, 1, kHeader240[7]),
        kHeader240[3],
    };
    // Position 214 is read twice, as the occurrence code with OcorrenciaTamanho and as the
    // rejection code with MotivoTamanho. With sizes 10 and 2, the first takes 214 to 223 and the
    // second 214 to 215. The occurrence row's 0, 0 are placeholders that Campo replaces.
    FSegmentoT = {
        {16, 17, L::Aparado, "CodigoRetorno", [](C &c, V &l) { T(c).fCodigoRetorno = l.Texto.toString(); }},
        Campo(214, p.OcorrenciaTamanho, {0, 0, L::Aparado, "CodigoOcorrencia", [](C &c, V &l) {
            T(c).fCodigoOcorrencia = l.Texto.toString(); }}),
        Campo(p.NossoNumeroDe, p.NossoNumeroTamanho, kSegmentoT240[0]),
        Campo(p.SeuNumeroDe, p.SeuNumeroTamanho, kSegmentoT240[1]),
        // FEBRABAN's due date of the title, so a return can be matched by it as well.
        {74, 81, L::DataDDMMYYYYOuVazia, "DataVencimento", [](C &c, V &l) { T(c).fDataVencimento = l.Data; }},
        kSegmentoT240[2], kSegmentoT240[3], kSegmentoT240[4],
        Campo(149, p.NomeSacadoTamanho, kSegmentoT240[5]),
        kSegmentoT240[6],
        Campo(214, p.MotivoTamanho, kSegmentoT240[7]),
    };
    FSegmentoU.assign(std::begin(kValoresU240), std::end(kValoresU240));
    if (p.OutrosValores)
        FSegmentoU.insert(FSegmentoU.end(), std::begin(kOutrosValoresU240), std::end(kOutrosValoresU240));
    FSegmentoU.push_back(p.DataOcorrenciaOuVazia ? kDataOcorrenciaOuVaziaU240 : kDataOcorrenciaU240);
    // Banks leave the credit date blank or zeros until the money is credited.
    FSegmentoU.push_back({146, 153, L::DataDDMMYYYYOuVazia, "DataCredito", [](C &c, V &l) { T(c).fDataCredito = l.Data; }});
    // clang-format on
    FRegistros[0] = {u'T', TTituloRetornoCnab::Novo, FSegmentoT, &LerSegmentoTBanco240};
    // U must come after T in this array: LerRetornoProprio compares places in the table, and only
    // a U whose previous line has a lower place completes that title. With the two swapped, each U
    // would open a title of its own.
    FRegistros[1] = {u'U', TTituloRetornoCnab::UltimoOuNovo, FSegmentoU};
    FRetorno = {ANome, 240, 1, TSeletorDetalheCnab::SoSegmento, FHeader, FRegistros, {}, &LerHeaderBanco240};
}

// Leaves out the kValores400 amounts, because the TRetornoBanco400 constructor puts them in
// already. The span views a static array, so callers need not copy it.
std::span<const TCampoRetornoProprio> CamposRetorno400Genericos() { return kDetalhe400Generico; }

// Gives bank classes the step that LerDetalhe400 keeps inside this unit. It overwrites
// fDataCredito with the occurrence date, so a bank with a credit date of its own must set it after
// this call.
void LerDetalheRetorno400Generico(TContextoRetornoProprio &AContexto, const QString &ALinha)
{
    LerDetalhe400(AContexto, ALinha);
}

// The delegated constructor first builds amounts plus ADetalhe; the body then puts ABase between
// the two.
TRetornoBanco400::TRetornoBanco400(const char *ANome, std::initializer_list<TCampoRetornoProprio> AHeader,
                                   std::span<const TCampoRetornoProprio> ABase,
                                   std::initializer_list<TCampoRetornoProprio> ADetalhe,
                                   void (*ALerDetalhe)(TContextoRetornoProprio &, const QString &), bool ACarregar)
    : TRetornoBanco400(ANome, AHeader, ADetalhe, ALerDetalhe, ACarregar)
{
    // With the 6 amounts and the 14 generic rows, the base goes in at index 6 and the bank's own
    // rows start at index 20.
    FDetalhe.insert(FDetalhe.begin() + qsizetype(std::size(kValores400)), ABase.begin(), ABase.end());
    // The insertion can move the vector's storage and changes its size, so the view taken by the
    // delegated constructor must be renewed. FRetorno needs no update, as it reaches FRegistro by
    // address.
    FRegistro.Campos = FDetalhe;
}

// Starts header and detail from the common rows and appends the bank's. As in TRetornoBanco240,
// the vectors are finished before FRegistro and FRetorno take views of them. ALerHeader may be
// null; the driver tests it before calling.
TRetornoBanco400::TRetornoBanco400(const char *ANome, std::initializer_list<TCampoRetornoProprio> AHeader,
                                   std::initializer_list<TCampoRetornoProprio> ADetalhe,
                                   void (*ALerDetalhe)(TContextoRetornoProprio &, const QString &), bool ACarregar,
                                   void (*ALerHeader)(TContextoRetornoProprio &, const QString &))
    : FHeader(std::begin(kHeader400), std::end(kHeader400)), FDetalhe(std::begin(kValores400), std::end(kValores400))
{
    FHeader.insert(FHeader.end(), AHeader);
    FDetalhe.insert(FDetalhe.end(), ADetalhe);
    FRegistro = {u'1', TTituloRetornoCnab::Novo, FDetalhe, ALerDetalhe};
    FRetorno = {ANome, 400, 77, TSeletorDetalheCnab::Tipo, FHeader, std::span(&FRegistro, 1), {}, ALerHeader, ACarregar};
}

// Null makes Retorno fall back to the generic CNAB 240 table and leaves the context's Posicoes and
// DescricaoMotivo unset.
const TRetornoBanco240 *TOtr_CobBanc_InterfaceArquivoZelnar::RetornoBanco240() const { return nullptr; }

// Returns pointers to tables that stay owned elsewhere, CNAB 240 before CNAB 400; a bank without
// either layout gets an empty list.
QList<const TRetornoProprio *> TOtr_CobBanc_InterfaceArquivoZelnar::RetornosDoBanco() const
{
    QList<const TRetornoProprio *> lRetornos;
    for (const TCobBanc_LayoutArquivo lTipo : {CobBancLA_CNAB240, CobBancLA_CNAB400})
        if (TemLayout(lTipo))
            lRetornos << Retorno(lTipo);
    return lRetornos;
}

// Chooses CNAB 400 first; a layout of another value takes the CNAB 240 path, where the bank's
// table wins over the generic one. The generic tables are static, so the returned pointers stay
// valid after the call.
const TRetornoProprio *TOtr_CobBanc_InterfaceArquivoZelnar::Retorno(TCobBanc_LayoutArquivo ALayout) const
{
    static constexpr TRegistroRetornoProprio kRegistros240[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoT240},
        {u'U', TTituloRetornoCnab::UltimoOuNovo, kSegmentoU240},
    };
    // The final true is Carregar: a new title starts as a copy of the one before it, not of the
    // header's title.
    static constexpr TRetornoProprio lRetorno240{"proprio retorno CNAB 240", 240, 1, TSeletorDetalheCnab::SoSegmento,
                                                 kHeader240, kRegistros240, {}, &LerHeader240, true};
    // Passes the generic rows as ABase and no rows of its own as ADetalhe. Only the header gains a
    // field, the file number at 101 to 107, which goes to the controller and not to a title.
    static const TRetornoBanco400 lRetorno400("proprio retorno CNAB 400", {
        {101, 107, L::InteiroAparadoEstrito, "NumeroArquivo", [](C &c, V &l) { c.Controle.fNumeroArquivo = qint32(l.Inteiro); }},
    }, kDetalhe400Generico, {}, &LerDetalhe400, true);
    if (ALayout == CobBancLA_CNAB400)
        return &lRetorno400.Retorno();
    if (const TRetornoBanco240 *b = RetornoBanco240())
        return &b->Retorno();
    return &lRetorno240;
}

// Reads line by line: finds the record's table, decides whether it opens a title or completes the
// current one, applies the fields and then the record's own step. Retorno must have at least one
// line, as the first is taken unconditionally; LerRetorno240 and LerRetorno400 run their
// ConferirRetorno checks before calling.
void TOtr_CobBanc_InterfaceArquivoZelnar::LerRetornoProprio(const TRetornoProprio &ARetorno, TOtr_CobBanc_Controle &ACobranca,
                                                           const QStringList &Retorno, TContextoRetornoProprio &c)
{
    const QString &lHeader = Retorno.first();
    TOtr_CobBanc_TiTulo lModelo;
    c.Titulo = &lModelo;
    c.Linha = 1;
    AplicarCamposRetornoCnab(ARetorno.Header, lHeader, c, 0, 1);
    if (ARetorno.LerHeader)
        ARetorno.LerHeader(c, lHeader);
    // Details must not write into the model, which later titles may still be copied from; until a
    // record opens a title there is none to fill.
    c.Titulo = nullptr;

    // CNAB 240 details are between the batch header and the batch trailer, CNAB 400 ones
    // between the file's header and trailer.
    const bool l240 = ARetorno.Tamanho == 240;
    // The end is exclusive. Six CNAB 240 lines give 4, so indexes 2 and 3 are read; four CNAB 400
    // lines give 3, so 1 and 2 are. A file with no details gives an end at or below the start, and
    // the loop does not run.
    const int lFim = int(Retorno.size()) - (l240 ? 2 : 1);
    TOtr_CobBanc_TiTuloList &lTitulos = ACobranca.fTitulos;
    // In CNAB 240 a T and its U share one title, hence half the number of lines.
    lTitulos.Reservar(int(Retorno.size() / (l240 ? 2 : 1)));
    qsizetype lAnterior = -1;  // the record of the line before, by its place in the table
    // The counter is the member FReg, so Reg() gives the zero-based index of the current line to
    // bank code called while it is read.
    for (FReg = l240 ? 2 : 1; FReg < lFim; ++FReg) {
        const QString &lLinha = Retorno.at(FReg);
        const TRegistroRetornoProprio *r = ARetorno.RegistroDe(lLinha);
        // The record points into ARetorno.Registros, so the difference is its place in the table:
        // 0 for T and 1 for U in the CNAB 240 tables here, -1 for a line without a record.
        const qsizetype lIndice = r ? r - ARetorno.Registros.data() : -1;
        // A U after a T (0 < 1) completes that title. A U after another U (1 < 1 fails), after a
        // line without a record (-1) or as the first detail opens a new one.
        const bool lCompletar = r && r->Titulo == TTituloRetornoCnab::UltimoOuNovo && lAnterior >= 0 && lAnterior < lIndice;
        // Set before the skip below, so that a line without a record also separates a T from a
        // later U.
        lAnterior = lIndice;
        if (!r)
            continue;
        if (r->Titulo == TTituloRetornoCnab::Novo || (r->Titulo == TTituloRetornoCnab::UltimoOuNovo && !lCompletar)) {
            // Without a title in the list there is nothing to carry over, so even a table with
            // Carregar starts from the header's title.
            const bool lDoAnterior = ARetorno.Carregar && lTitulos.Count() > 0;
            lTitulos.Add(lDoAnterior ? lTitulos.GetItem(lTitulos.Count() - 1) : lModelo);
            // Taken from the list after the Add, so that the fields go into the stored title and
            // not into the one it was copied from.
            c.Titulo = &lTitulos.GetItem(lTitulos.Count() - 1);
        }
        if (!c.Titulo)
            continue;
        c.Linha = FReg + 1;
        AplicarCamposRetornoCnab(r->Campos, lLinha, c, 0, c.Linha);
        // Comes after the fields because steps such as LerDetalhe400 and LerSegmentoTBanco240
        // compute from what this line has just put in the title.
        if (r->Ler)
            r->Ler(c, lLinha);
    }
}

// Returns true whenever it returns, so a failure can reach the caller only as an exception.
bool TOtr_CobBanc_InterfaceArquivoZelnar::LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno)
{
    ConferirRetorno240(ACobranca, Retorno);
    TContextoRetornoProprio c{*this, ACobranca};
    // Must precede the reading, as segment T's step of the bank tables uses both values. They come
    // from the same object as the table, so positions and table agree.
    if (const TRetornoBanco240 *b = RetornoBanco240()) {
        c.Posicoes = &b->Posicoes();
        c.DescricaoMotivo = b->DescricaoMotivo();
    }
    // The parameter Retorno hides the method of the same name, hence the this->.
    LerRetornoProprio(*this->Retorno(CobBancLA_CNAB240), ACobranca, Retorno, c);
    return true;
}

// Leaves Posicoes and DescricaoMotivo null, so the detail step of a CNAB 400 table must not use
// them; descriptions come through c.Interface instead.
bool TOtr_CobBanc_InterfaceArquivoZelnar::LerRetorno400(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno)
{
    ConferirRetorno400(ACobranca, Retorno);
    TContextoRetornoProprio c{*this, ACobranca};
    LerRetornoProprio(*this->Retorno(CobBancLA_CNAB400), ACobranca, Retorno, c);
    return true;
}
