/*
 * Serves banks through the TDOZuBoleto component instead of its own layouts. Program titles are
 * copied into the component's beneficiary and titles, its bank class computes the barcode, typed
 * line and numbers, and its remittance stream becomes the program's lines; returns take the
 * reverse path. The methods share one component in FDozuBoleto, the title filled last in FTitulo,
 * and the index FReg. SetBanco should come before the other calls, since it sets the bank code
 * that remittances are checked against and may select the component's bank class.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Dozu.h"

#include <QBuffer>

#include <map>

#include "Exception.h"
#include "SysUtils.h"
#include "Windows1252.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/proprio/uTOtr_CobBanc_Controle.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

namespace {

// Instruction kinds of the program and the component's remittance occurrences.
constexpr std::pair<TCobBanc_TipoOcorrencia, TDOZuTipoOcorrencia> kInstrucoes[] = {
    {kCobBancOcorrenciaRegistro, toRemessaRegistrar},
    {2, toRemessaBaixar},
    {3, toRemessaConcederAbatimento},
    {4, toRemessaCancelarAbatimento},
    {5, toRemessaAlterarVencimento},
    {6, toRemessaProtestar},
    {7, toRemessaSustarProtesto},
    {8, toRemessaCancelarInstrucaoProtestoBaixa},
    {9, toRemessaCancelarInstrucaoProtesto},
    {10, toRemessaConcederDesconto},
    {11, toRemessaCancelarDesconto},
    {12, toRemessaAlterarOutrosDados},
    {13, toRemessaNaoProtestar},
    {14, toRemessaNegativacaoSemProtesto},
};

// Searched from the component's side by GetRetorno; an occurrence without a row here is reported
// as TCNAB_RT_OUTROS.
constexpr std::pair<TDOZuTipoOcorrencia, TCNAB_Retorno_Tipo> kRetornos[] = {
    {toRetornoRegistroConfirmado, TCNAB_RT_ENTRADA_CONFIRMADA},
    {toRetornoRegistroRecusado, TCNAB_RT_ENTRADA_REJEITADA},
    {toRetornoAlteracaoDadosNovaEntrada, TCNAB_RT_TRANSFERENCIA_CARTEIRA_ENTRADA},
    {toRetornoAlteracaoDadosBaixa, TCNAB_RT_TRANSFERENCIA_CARTEIRA_BAIXA},
    {toRetornoLiquidado, TCNAB_RT_LIQUIDACAO},
    {toRetornoBaixaSimples, TCNAB_RT_BAIXA},
    {toRetornoTituloEmSer, TCNAB_RT_TITULOS_EM_CARTEIRA},
    {toRetornoAbatimentoConcedido, TCNAB_RT_ABATIMENTO_CONCEDIDO},
    {toRetornoAbatimentoCancelado, TCNAB_RT_ABATIMENTO_CANCELADO},
    {toRetornoVencimentoAlterado, TCNAB_RT_VENCIMENTO_ALTERADO},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, TCNAB_RT_LIQUIDACAO_APOS_BAIXA_OU_NAO_REGISTRADO},
    {toRetornoRecebimentoInstrucaoProtestar, TCNAB_RT_CONFIRMACAO_RECEBIMENTO_INSTRUCAO_PROTESTO},
    {toRetornoRecebimentoInstrucaoSustarProtesto, TCNAB_RT_CONFIRMACAO_RECEBIMENTO_INSTRUCAO_SUSTACAO},
    {toRetornoEncaminhadoACartorio, TCNAB_RT_REMESSA_CARTORIO},
    {toRetornoRetiradoDeCartorio, TCNAB_RT_RETIRADA_CARTORIO},
    {toRetornoBaixaPorProtesto, TCNAB_RT_PROTESTADO_E_BAIXADO},
    {toRetornoInstrucaoRejeitada, TCNAB_RT_INSTRUCAO_REJEITADA},
    {toRetornoRecebimentoInstrucaoAlterarDados, TCNAB_RT_CONFIRMACAO_PEDIDO_ALTERACAO_OUTROS_DADOS},
    {toRetornoDebitoTarifas, TCNAB_RT_DEBITO_TARIFA_CUSTA},
    {toRetornoAlegacaoDoSacado, TCNAB_RT_OCORRENCIA_SACADO},
    {toRetornoAlteracaoDadosRejeitados, TCNAB_RT_ALTERACAO_DADOS_REJEITADA},
};

// The kinds' short codes of the title-kind table, in the enumeration's order.
constexpr const char *kEspecies[] = {
    "CH",  "DM",  "DMI", "DS",  "DSI", "DR",  "LC", "NCC", "NCE", "NCI", "NCR", "NP",  "",   "TM",  "TS", "NS", "RC",
    "FAT", "ND",  "AP",  "ME",  "PC",  "NF",  "DD", "CPR", "WAR", "DAE", "DAM", "DAU", "EN", "CC",  "BDP", "OU",
};
// Especie indexes the table with the enumeration value, so a new kind needs its code at the same
// position. This check catches a wrong count, not a wrong order.
static_assert(std::size(kEspecies) == TEspT_Outros + 1);

QString Especie(TCtaCorrenteEspecieTitulo AEspecie)
{
    // A value past the last kind gives an empty text instead of reading beyond the table.
    return AEspecie <= TEspT_Outros ? QString::fromLatin1(kEspecies[AEspecie]) : QString();
}

TCobBanc_TipoInscricao Inscricao(int APessoa)
{
    // Whatever is neither an individual nor a company becomes CobBancTi_Outro.
    return APessoa == pFisica ? CobBancTi_PessoaFisica : APessoa == pJuridica ? CobBancTi_PessoaJuridica : CobBancTi_Outro;
}

// A text read as a whole number the way the platform's conversion does: blanks around it, a
// sign and digits, or EConvertError.
int ComoInteiro(const QString &ATexto) { return StrToInt(ATexto.trimmed()); }

void DefinirLayout(TDOZuBoleto &ABoleto, const TOtr_CobBanc_Controle &AControle)
{
    // A layout other than 240 or 400 leaves the component's current setting as it is.
    switch (AControle.LayoutArquivo()) {
    case CobBancLA_CNAB240: ABoleto.SetLayoutRemessa(c240); break;
    case CobBancLA_CNAB400: ABoleto.SetLayoutRemessa(c400); break;
    default: break;
    }
}

// Tests the count first, so that an empty list gives an empty text and index 0 is not touched.
QString PrimeiraLinha(const TStringList &ALista) { return ALista.Count() > 0 ? ALista.Strings(0) : QString(); }

}  // namespace

TOtr_CobBanc_IntArq_Dozu::TOtr_CobBanc_IntArq_Dozu() : FDozuBoleto(std::make_unique<TDOZuBoleto>()) {}

// Defined here, where TDOZuBoleto is a complete type, because unique_ptr cannot delete a type that
// is merely declared.
TOtr_CobBanc_IntArq_Dozu::~TOtr_CobBanc_IntArq_Dozu() = default;

void TOtr_CobBanc_IntArq_Dozu::SetBanco(const QString &pNome, const QString &pCodigo)
{
    FNomeBanco = pNome;
    FCodigoBanco = pCodigo;
    // These two banks need an explicit charge type; for others the component keeps the one it has.
    // Sofisa runs on a class with another bank number, so FCodigoBanco, not the component, remains
    // the program's idea of the bank.
    switch (TBancoFunctions::getBancoByCodigo(pCodigo)) {
    case TBanc_Inter: FDozuBoleto->Banco().SetTipoCobranca(cobBancoInter); break;
    case TBanc_Sofisa: FDozuBoleto->Banco().SetTipoCobranca(cobBancoSofisaSantander); break;
    default: break;
    }
}

// Copies the beneficiary of a title into any component, not just the one owned here. ATexto, when
// given, converts the name and address texts; account data, codes, CNPJ/CPF and CEP bypass it. A
// null ATexto leaves the texts unchanged.
void TOtr_CobBanc_IntArq_Dozu::PreencherCedenteComponente(TDOZuBoleto &ABoleto, const TOtr_CobBanc_TiTulo &ATitulo,
                                                          QString (*ATexto)(const QString &))
{
    const auto x = [ATexto](const QString &AValor) { return ATexto ? ATexto(AValor) : AValor; };
    TDOZuCedente &c = ABoleto.Cedente();
    const TOtr_CobBanc_Cedente &b = ATitulo.Cedente();
    const TOtr_CobBanc_ContaBancaria &lConta = b.ContaBancaria();
    const TOtr_CobBanc_Endereco &e = b.Endereco();
    c.SetAgencia(lConta.CodigoAgencia());
    c.SetAgenciaDigito(lConta.DigitoAgencia());
    c.SetConta(lConta.NumeroConta());
    c.SetContaDigito(lConta.DigitoConta());
    c.SetModalidade(ATitulo.VariacaoCarteira());
    c.SetCodigoTransmissao(ATitulo.CodigoTransmicao());
    c.SetCodigoCedente(b.CodigoCedente() + b.DigitoCodigoCedente());
    // Must follow SetCodigoCedente, whose value is read back as the fallback. Code "1234" with
    // digit "5" gives "12345" for both when the additional code is blank; an additional "99" with
    // digit "1" makes the agreement "991".
    c.SetConvenio(b.CodigoCedenteAdicional().trimmed().isEmpty()
                      ? c.CodigoCedente()
                      : b.CodigoCedenteAdicional() + b.DigitoCodigoCedenteAdicional());
    // Two outcomes only: anything that is not a company is sent as an individual.
    c.SetTipoInscricao(b.TipoInscricao() == CobBancTi_PessoaJuridica ? pJuridica : pFisica);
    c.SetTipoDocumento(ATitulo.TipoDocumento() == CobBancTD_Escritural ? 2 : 1);
    switch (ATitulo.EmissaoBoleto()) {
    case CobBancEB_BancoEmite: c.SetResponEmissao(tbBancoEmite); break;
    case CobBancEB_BancoReemite: c.SetResponEmissao(tbBancoReemite); break;
    case CobBancEB_BancoNaoReemite: c.SetResponEmissao(tbBancoNaoReemite); break;
    // Kinds of issue not listed above count as issued by the client.
    default: c.SetResponEmissao(tbCliEmite); break;
    }
    c.SetCaracTitulo(tcSimples);
    // Registered takes exactly the text "1"; any other value, empty included, gives the simple
    // kind.
    c.SetTipoCarteira(ATitulo.FormaCadastramento() == QLatin1StringView("1") ? tctRegistrada : tctSimples);
    c.SetCNPJCPF(UtilBancos::LetrasEDigitos(b.NumeroCPFCGC()));
    c.SetNome(x(b.Nome()));
    c.SetFantasiaCedente(x(b.Nome()));
    c.SetLogradouro(x(e.Rua()));
    c.SetNumeroRes(x(e.Numero()));
    c.SetComplemento(x(e.Complemento()));
    c.SetBairro(x(e.Bairro()));
    c.SetCidade(x(e.Cidade()));
    c.SetUF(x(e.Estado()));
    c.SetCEP(UtilBancos::SoDigitos(e.CEP()));
}

void TOtr_CobBanc_IntArq_Dozu::PreencherCedente(const TOtr_CobBanc_TiTulo &ATitulo)
{
    PreencherCedenteComponente(*FDozuBoleto, ATitulo);
}

// Sets the action code and the way of counting days as a pair, since the day number alone does not
// say whether to protest or to list the debtor. Kinds other than the two named fall back to
// protest in calendar days.
void TOtr_CobBanc_IntArq_Dozu::PreencherProtestoComponente(TDOZuTitulo &t, const TOtr_CobBanc_TiTulo &ATitulo)
{
    switch (ATitulo.TipoDiasProtesto()) {
    case TpDiaProt_Util:
        t.SetCodigoNegativacao(cnProtestarUteis);
        t.SetTipoDiasProtesto(diUteis);
        break;
    case TpDiaProt_CorridoNegativar:
        t.SetCodigoNegativacao(cnNegativar);
        t.SetTipoDiasProtesto(diCorridos);
        break;
    default:
        t.SetCodigoNegativacao(cnProtestarCorrido);
        t.SetTipoDiasProtesto(diCorridos);
        break;
    }
}

QString TOtr_CobBanc_IntArq_Dozu::EspecieComponente(TCtaCorrenteEspecieTitulo AEspecie) { return Especie(AEspecie); }

// Adds a new title to the component on each call and keeps it in FTitulo until the next one. The
// beneficiary is not touched, so PreencherCedente has to run as well. An instruction kind missing
// from kInstrucoes leaves the occurrence as the component created it.
void TOtr_CobBanc_IntArq_Dozu::PreencherTitulo(const TOtr_CobBanc_TiTulo &ATitulo)
{
    FTitulo = FDozuBoleto->CriarTituloNaLista();
    TDOZuTitulo &t = *FTitulo;
    const QString lDiasBaixa = ATitulo.DiasParaBaixa();
    // 1. and 2.
    t.SetVencimento(ATitulo.DataVencimento());
    // Empty and "0" set no write-off date. Otherwise the days are added to the due date: 10 March
    // with "30" gives 9 April. A text that is not a number raises EConvertError and stops the
    // title here.
    if (!lDiasBaixa.isEmpty() && lDiasBaixa != QLatin1StringView("0"))
        t.SetDataBaixa(ATitulo.DataVencimento() + ComoInteiro(lDiasBaixa));
    // 3.
    t.SetDataDocumento(ATitulo.DataDocumento());
    t.SetNumeroDocumento(ATitulo.NumeroDocumento());
    t.SetEspecieDoc(Especie(ATitulo.EspecieDocumento()));
    t.SetSeuNumero(ATitulo.SeuNumero());
    t.SetDataCredito(ATitulo.DataCredito());
    // 4. to 7.
    const int lDiasProtesto = ComoInteiro(ATitulo.DiasParaProtesto());
    // The protest days must be a number: an empty text raises EConvertError in the conversion
    // above, so a title without protest carries "0".
    t.SetDiasDeProtesto(lDiasProtesto);
    // The same count serves both actions; PreencherProtestoComponente, called next, decides which
    // of them applies.
    t.SetDiasDeNegativacao(lDiasProtesto);
    PreencherProtestoComponente(t, ATitulo);
    t.SetAceite(ATitulo.AceiteDocumento() == CobBancAd_Sim ? atSim : atNao);
    t.SetDataProcessamento(FDozuBoleto->Agora());
    // 8. to 10.
    t.SetCarteira(ATitulo.Carteira());
    t.SetNossoNumero(ATitulo.NossoNumero());
    t.SetValorDocumento(ATitulo.ValorDocumento());
    TDOZuSacado &s = t.Sacado();
    const TOtr_CobBanc_Pessoa &p = ATitulo.Sacado();
    s.SetNomeSacado(p.Nome());
    s.SetCNPJCPF(UtilBancos::LetrasEDigitos(p.NumeroCPFCGC()));
    s.SetLogradouro(p.Endereco().Rua());
    s.SetNumero(p.Endereco().Numero());
    s.SetBairro(p.Endereco().Bairro());
    s.SetCidade(p.Endereco().Cidade());
    s.SetUF(p.Endereco().Estado());
    s.SetCEP(UtilBancos::SoDigitos(p.Endereco().CEP()));
    t.SetValorAbatimento(ATitulo.ValorAbatimento());
    t.SetLocalPagamento(ATitulo.LocalPagamento());
    // 11. to 13.
    t.SetValorMoraJuros(ATitulo.ValorMoraJuros().ToDouble());
    t.SetDataMoraJuros(ATitulo.DataMoraJuros());
    bool lNumero = false;
    // The same days as for the write-off date, read without an exception: an empty text just
    // clears lNumero and sets no payment limit.
    const int lDias = lDiasBaixa.trimmed().toInt(&lNumero);
    // "0" sets no limit, as it sets no write-off date.
    if (lNumero && lDias != 0)
        t.SetDataLimitePagto(ATitulo.DataVencimento() + lDias);
    // Value, kind and date are set together in both branches, so a discount date left on a title
    // without a discount does not reach the component.
    if (ATitulo.ValorDesconto() > Currency()) {
        t.SetValorDesconto(ATitulo.ValorDesconto());
        t.SetTipoDesconto(tdValorFixoAteDataInformada);
        t.SetDataDesconto(ATitulo.DataDesconto());
    } else {
        t.SetValorDesconto(Currency());
        t.SetTipoDesconto(tdNaoConcederDesconto);
        t.SetDataDesconto(0);
    }
    // 14. to 17.
    t.SetDataAbatimento(ATitulo.DataAbatimento());
    t.SetDataProtesto(ATitulo.DataProtesto());
    t.SetPercentualMulta(ATitulo.PercentualMulta().ToDouble());
    // The fine starts the day after the due date, so a title due on 10 March has it from 11 March.
    // Without a percentage the date is 0.
    t.SetDataMulta(ATitulo.PercentualMulta() > Currency() ? ATitulo.DataVencimento() + 1 : 0);
    // The interest copied above is an amount per day, not a rate, and this code says so to the
    // component.
    t.SetCodigoMoraJuros(cjValorDia);
    t.SetCodigoMora(QStringLiteral("1"));
    // 18. and 19.
    for (const auto &[lPrograma, lComponente] : kInstrucoes)
        if (lPrograma == ATitulo.TipoOcorrencia())
            t.OcorrenciaOriginal().SetTipo(lComponente);
    // One payment of the exact value: differing amounts are refused, so the minimum and maximum
    // limits stay at zero.
    t.SetQtdePagamentoParcial(1);
    t.SetTipoPagamento(tpNao_Aceita_Valor_Divergente);
    t.SetPercentualMinPagamento(Currency());
    t.SetPercentualMaxPagamento(Currency());
    t.SetValorMinPagamento(Currency());
    t.SetValorMaxPagamento(Currency());
}

// Common first step of the methods that compute something for a single title. Both the beneficiary
// and the title must be filled, as the bank class reads data from either. The reference returned
// is to the title just added.
TDOZuTitulo &TOtr_CobBanc_IntArq_Dozu::Preparar(const TOtr_CobBanc_TiTulo &ATitulo)
{
    PreencherCedente(ATitulo);
    PreencherTitulo(ATitulo);
    return *FTitulo;
}

QString TOtr_CobBanc_IntArq_Dozu::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    TDOZuTitulo &t = Preparar(ATitulo);
    return FDozuBoleto->Banco().MontarCodigoBarras(t);
}

QString TOtr_CobBanc_IntArq_Dozu::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    TDOZuTitulo &t = Preparar(ATitulo);
    TDOZuBanco &b = FDozuBoleto->Banco();
    // The line is made from the barcode of the same prepared title, so one preparation is enough
    // for both.
    return b.MontarLinhaDigitavel(b.MontarCodigoBarras(t), &t);
}

QString TOtr_CobBanc_IntArq_Dozu::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    TDOZuTitulo &t = Preparar(ATitulo);
    return FDozuBoleto->Banco().MontarCampoCodigoCedente(t);
}

QString TOtr_CobBanc_IntArq_Dozu::GetLocalPagamentoPadrao() { return FDozuBoleto->Banco().LocalPagamento(); }

QString TOtr_CobBanc_IntArq_Dozu::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo)
{
    TDOZuTitulo &t = Preparar(ATitulo);
    return FDozuBoleto->Banco().CalcularDigitoVerificador(t);
}

QString TOtr_CobBanc_IntArq_Dozu::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    TDOZuTitulo &t = Preparar(ATitulo);
    return FDozuBoleto->Banco().MontarCampoNossoNumero(t);
}

// Fills the component with the whole list for a remittance. All bank codes are checked before
// anything is copied, so a title of another bank stops the run with no title of this list loaded.
// An empty list is refused as well.
TDOZuBoleto &TOtr_CobBanc_IntArq_Dozu::CarregarTitulos(TOtr_CobBanc_Controle &ACobranca)
{
    FReg = 0;
    FControle = &ACobranca;
    TOtr_CobBanc_TiTuloList &lTitulos = ACobranca.Titulos();
    if (lTitulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    // Every title must be of this bank: one of another would go to the wrong bank's file.
    const QString lCodigo = T_CBUtil::Formatar(FCodigoBanco, 3, false, u'0');
    for (int i = 0; i < lTitulos.Count(); ++i) {
        const TOtr_CobBanc_TiTulo &t = lTitulos.GetItem(i);
        // Both codes are padded to three digits before comparing, so "33" and "033" count as the
        // same bank.
        if (T_CBUtil::Formatar(t.CodigoBanco(), 3, false, u'0') != lCodigo)
            throw Exception(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                                .arg(t.NossoNumero(), FCodigoBanco, FNomeBanco));
    }
    // The first title supplies the beneficiary and the place of payment for the whole file, so the
    // titles of one remittance should share them.
    const TOtr_CobBanc_TiTulo &lPrimeiro = lTitulos.GetItem(0);
    FDozuBoleto->Banco().SetLocalPagamento(lPrimeiro.LocalPagamento());
    DefinirLayout(*FDozuBoleto, ACobranca);
    PreencherCedente(lPrimeiro);
    // The member itself is the counter: during the loop it tells which title is being filled, and
    // afterwards it equals the count.
    for (FReg = 0; FReg < lTitulos.Count(); ++FReg)
        PreencherTitulo(lTitulos.GetItem(FReg));

    return *FDozuBoleto;
}

bool TOtr_CobBanc_IntArq_Dozu::GerarRemessa(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa)
{
    // Remessa is assigned after all checks have passed, so an exception leaves the caller's list
    // as it was.
    CarregarTitulos(ACobranca);
    QBuffer lStream;
    lStream.open(QIODevice::WriteOnly);
    const QString lNome = FDozuBoleto->GerarRemessaStream(ACobranca.NumeroArquivo(), &lStream);
    // A remittance the component did not name is a failure, not an empty success.
    if (lNome.isEmpty())
        throw Exception(QStringLiteral("O componente de boletos não gerou o arquivo de remessa do banco %1 (%2)")
                            .arg(FNomeBanco, FCodigoBanco));
    // The component writes Windows-1252 bytes. A file ending in a line break splits into one empty
    // piece too many, "A\r\nB\r\n" into "A", "B" and "", and the last is dropped to keep the
    // record count right.
    QStringList lLinhas = FromWindows1252(lStream.data()).split(QStringLiteral("\r\n"));
    if (!lLinhas.isEmpty() && lLinhas.last().isEmpty())
        lLinhas.removeLast();
    Remessa = lLinhas;
    return true;
}

bool TOtr_CobBanc_IntArq_Dozu::LerRetorno(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno)
{
    FControle = &ACobranca;
    TOtr_CobBanc_TiTuloList &lTitulos = ACobranca.Titulos();
    // Has to read the old list, so it comes before Clear() below. The range test skips it when
    // FReg is past the end, as CarregarTitulos leaves it.
    if (FReg >= 0 && FReg < lTitulos.Count())
        FDozuBoleto->Banco().SetLocalPagamento(lTitulos.GetItem(FReg).LocalPagamento());
    DefinirLayout(*FDozuBoleto, ACobranca);
    QByteArray lBytes;
    for (const QString &l : Retorno) {
        // The lines are turned back into file bytes. Windows-1252 uses one byte per character, so
        // an accented letter does not shift the fixed columns after it.
        lBytes += ToWindows1252(l);
        lBytes += "\r\n";
    }
    // The buffer works on lBytes itself rather than a copy, so lBytes must live until the reading
    // is done.
    QBuffer lStream(&lBytes);
    lStream.open(QIODevice::ReadOnly);
    // Titles from an earlier use of the component would otherwise be copied back along with those
    // of this file.
    FDozuBoleto->ListadeBoletos().Clear();
    // The component knows no beneficiary of its own here: the file's is the one copied back.
    FDozuBoleto->SetLeCedenteRetorno(true);
    FDozuBoleto->LerRetorno(&lStream);

    FReg = 0;
    // The program's list is emptied after the component has read the file, so a read that throws
    // leaves the caller's titles in place.
    lTitulos.Clear();
    ACobranca.SetDataArquivo(FDozuBoleto->DataArquivo());
    ACobranca.SetNumeroArquivo(FDozuBoleto->NumeroArquivo());
    for (const auto &t : FDozuBoleto->ListadeBoletos())
        lTitulos.Add(CopiarTituloRetorno(*t));
    return true;
}

// Builds a program title from one title of the return and hands its ownership to the caller. The
// beneficiary comes from the component as a whole, so the titles of one file all receive the same
// one.
std::unique_ptr<TOtr_CobBanc_TiTulo> TOtr_CobBanc_IntArq_Dozu::CopiarTituloRetorno(TDOZuTitulo &ATitulo)
{
    auto r = std::make_unique<TOtr_CobBanc_TiTulo>();
    TDOZuBanco &b = FDozuBoleto->Banco();
    const TDOZuCedente &c = FDozuBoleto->Cedente();
    try {
        r->SetCodigoRetorno(b.TipoOcorrenciaToCod(ATitulo.OcorrenciaOriginal().Tipo()));
    } catch (const Exception &) {
        // A bank class without a code for the occurrence: the title is still read.
    }
    // Only the first rejection reason is carried over, here and as MotivoRejeicaoComando below; a
    // title without reasons gets empty texts.
    r->SetCodigoOcorrencia(PrimeiraLinha(ATitulo.MotivoRejeicaoComando()));
    r->SetNossoNumero(ATitulo.NossoNumero());
    r->SetSeuNumero(ATitulo.SeuNumero());
    r->SetValorDocumento(ATitulo.ValorDocumento());
    TOtr_CobBanc_Cedente &lCedente = r->Cedente();
    lCedente.SetTipoInscricao(Inscricao(c.TipoInscricao()));
    lCedente.SetNumeroCPFCGC(c.CNPJCPF());
    lCedente.SetCodigoCedente(c.CodigoCedente());
    lCedente.SetNome(c.Nome());
    // The interface's own code, so a Sofisa title (bank class 033) still matches its 637 instalment.
    lCedente.ContaBancaria().Banco().SetCodigo(FCodigoBanco);
    lCedente.ContaBancaria().SetCodigoAgencia(c.Agencia());
    lCedente.ContaBancaria().SetDigitoAgencia(c.AgenciaDigito());
    lCedente.ContaBancaria().SetNumeroConta(c.Conta());
    lCedente.ContaBancaria().SetDigitoConta(c.ContaDigito());
    r->Sacado().SetTipoInscricao(Inscricao(ATitulo.Sacado().Pessoa()));
    r->Sacado().SetNumeroCPFCGC(ATitulo.Sacado().CNPJCPF());
    r->Sacado().SetNome(ATitulo.Sacado().NomeSacado());
    r->SetValorDespesaCobranca(ATitulo.ValorDespesaCobranca());
    r->SetMotivoRejeicaoComando(PrimeiraLinha(ATitulo.MotivoRejeicaoComando()));
    r->SetDescricaoMotivoRejeicaoComando(PrimeiraLinha(ATitulo.DescricaoMotivoRejeicaoComando()));
    r->SetValorMoraJuros(Currency(ATitulo.ValorMoraJuros()));
    r->SetValorDesconto(ATitulo.ValorDesconto());
    r->SetValorAbatimento(ATitulo.ValorAbatimento());
    r->SetValorIOF(ATitulo.ValorIOF());
    // When no paid value is given, the received one stands in. Paid 0 and received 98.50 give
    // 98.50; paid 100.00 and received 98.50 keep 100.00, with 98.50 as the net credit.
    r->SetValorPago(ATitulo.ValorPago() == Currency() ? ATitulo.ValorRecebido() : ATitulo.ValorPago());
    r->SetValorLiquidoACreditar(ATitulo.ValorRecebido());
    r->SetValorOutrasDespesas(ATitulo.ValorOutrasDespesas());
    r->SetValorOutrosCreditos(ATitulo.ValorOutrosCreditos());
    r->SetDataOcorrencia(ATitulo.DataOcorrencia());
    r->SetDataCredito(ATitulo.DataCredito());
    return r;
}

// Translates in two steps, from the bank's number to the component's occurrence and from there to
// the program's kind, so the bank-specific part stays in the component.
TCNAB_Retorno_Tipo TOtr_CobBanc_IntArq_Dozu::GetRetorno(qint32 pCodigo)
{
    const TDOZuTipoOcorrencia lTipo = FDozuBoleto->Banco().CodOcorrenciaToTipo(pCodigo);
    for (const auto &[lComponente, lPrograma] : kRetornos)
        if (lComponente == lTipo)
            return lPrograma;
    return TCNAB_RT_OUTROS;
}

QString TOtr_CobBanc_IntArq_Dozu::GetDescricaoRetorno(qint32 pCodigo)
{
    TDOZuBanco &b = FDozuBoleto->Banco();
    return b.TipoOcorrenciaToDescricao(b.CodOcorrenciaToTipo(pCodigo));
}

QString TOtr_CobBanc_IntArq_Dozu::GetDescricaoOcorrencia(qint32 pCodigo, qint32 pCodigoRetorno)
{
    TDOZuBanco &b = FDozuBoleto->Banco();
    // A reason number is looked up under its occurrence, so both are needed: pCodigoRetorno
    // selects the occurrence and pCodigo the reason within it.
    return b.CodMotivoRejeicaoToDescricao(b.CodOcorrenciaToTipo(pCodigoRetorno), pCodigo);
}

// Finds the bank's instruction codes by probing, since the component is asked here for the
// occurrence of a code and not for a list.
std::vector<TCNAB_Remessa> TOtr_CobBanc_IntArq_Dozu::GetRemessasBanco()
{
    TDOZuBanco &b = FDozuBoleto->Banco();
    // The lowest code of each occurrence, in code order.
    std::map<TDOZuTipoOcorrencia, int> lPrimeiro;
    std::vector<std::pair<int, TDOZuTipoOcorrencia>> lPares;
    for (int n = 0; n <= 500; ++n) {
        const TDOZuTipoOcorrencia lTipo = b.CodOcorrenciaToTipoRemessa(n);
        // emplace succeeds only the first time an occurrence appears. If codes 1 and 5 both meant
        // registration, just 1 would be kept, and lPares stays in rising code order.
        if (lPrimeiro.emplace(lTipo, n).second)
            lPares.emplace_back(n, lTipo);
    }
    std::vector<TCNAB_Remessa> r;
    for (const auto &[n, lTipo] : lPares)
        for (const auto &[lPrograma, lComponente] : kInstrucoes)
            if (lComponente == lTipo) {
                // Occurrences without a row in kInstrucoes are left out. The code is plain decimal
                // text without leading zeros, so 1 becomes "1" and not "01".
                r.push_back({b.Numero(), QString::number(n), lPrograma});
                break;
            }
    return r;
}

qint32 TOtr_CobBanc_IntArq_Dozu::GetLimiteNossoNumero() { return FDozuBoleto->Banco().TamanhoMaximoNossoNum(); }
