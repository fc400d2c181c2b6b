// The record-field hooks of the bank-class base: title and assignor data to CNAB codes.
#include <gtest/gtest.h>

#include "TBancoCnabTeste.h"

namespace {

// One row is one reading of a hook: Preparar changes the title or the assignor, Ler calls the hook
// and returns its code as text, and Esperado is that text in UTF-8. Some rows join several hooks
// into one string, so "211032026" is fine code 2 followed by the date 11032026.
struct CasoCampo {
    const char *Nome;
    // May be nullptr, which gives an empty function. Such rows read the state that the helper and
    // the test body set up, like the agreement number "00998877".
    std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
    std::function<QString(TDOZuBancoClass &, TDOZuTitulo &)> Ler;
    const char *Esperado;
};

// Found by GoogleTest through argument-dependent lookup, so it must stay in the namespace of
// CasoCampo. The suite passes no name generator and its tests are only numbered; this name is what
// identifies a failing row.
void PrintTo(const CasoCampo &c, std::ostream *os) { *os << c.Nome; }

class CampoDoBanco : public testing::TestWithParam<CasoCampo> {};

TEST_P(CampoDoBanco, Codigo)
{
    const CasoCampo &c = GetParam();
    auto b = BoletoComBancoCnabTeste();
    // The list in the boleto keeps the title, so the reference is good only while b lives.
    TDOZuTitulo &t = *b->CriarTituloNaLista();
    // Rows depend on this date. A fine without a date of its own starts on the following day,
    // hence 11032026 in MultaDiaSeguinte. Interest and discount dates without a value or date
    // behind them come out as zeros, eight or six of them according to the format asked for.
    t.SetVencimento(EncodeDate(2026, 3, 10));
    // A row that needs another amount sets it in Preparar, which runs later. PadraoJurosPercentual
    // uses 123.40: 2.5 percent of it is 3.085, and the row expects 3.08.
    t.SetValorDocumento(Currency(100));
    // Calling an empty std::function would raise std::bad_function_call, so rows without
    // preparation are skipped here.
    if (c.Preparar)
        c.Preparar(*b, t);
    // The bank class is fetched after the preparation, so changes made through the bank are in
    // force. Interest is written without a decimal point: 1.125 gives 112 at the end, since the
    // half goes to the even digit, and 1.5 gives 01500 with three decimals set but 00150 with
    // twelve, the same as with two. In the Digitos row the closing bar keeps a trailing blank
    // visible: "12" is cut to "1", the empty agency digit becomes "0", and the third digit is a
    // blank.
    EXPECT_EQ(c.Ler(b->Banco().BancoClass(), t), QString::fromUtf8(c.Esperado));
}

using B = TDOZuBoleto;
using T = TDOZuTitulo;
using K = TDOZuBancoClass;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ganchos, CampoDoBanco, testing::Values(
    CasoCampo{"SacadoFisica", [](B &, T &t) { t.Sacado().SetPessoa(pFisica); }, [](K &k, T &t) { return k.DefineTipoSacado(t); }, "01"},
    CasoCampo{"SacadoJuridica", [](B &, T &t) { t.Sacado().SetPessoa(pJuridica); }, [](K &k, T &t) { return k.DefineTipoSacado(t); }, "02"},
    CasoCampo{"SacadoOutras", [](B &, T &t) { t.Sacado().SetPessoa(pOutras); }, [](K &k, T &t) { return k.DefineTipoSacado(t); }, "99"},
    CasoCampo{"AvalistaOutras", [](B &, T &t) { t.Sacado().SacadoAvalista().SetPessoa(pOutras); }, [](K &k, T &t) { return k.DefineTipoSacadoAvalista(t); }, "9"},
    CasoCampo{"AvalistaNenhum", [](B &, T &t) { t.Sacado().SacadoAvalista().SetPessoa(pNenhum); }, [](K &k, T &t) { return k.DefineTipoSacadoAvalista(t); }, "0"},
    CasoCampo{"CarteiraEnvioCedente", [](B &, T &t) { t.SetCarteiraEnvio(tceCedente); }, [](K &k, T &t) { return k.DefineCarteiraEnvio(t); }, "2"},
    CasoCampo{"CarteiraEnvioBanco", [](B &, T &t) { t.SetCarteiraEnvio(tceBancoEmail); }, [](K &k, T &t) { return k.DefineCarteiraEnvio(t); }, "1"},
    CasoCampo{"CaracVendor", [](B &, T &t) { t.SetCaracTitulo(tcVendor); }, [](K &k, T &t) { return k.DefineCaracTitulo(t); }, "5"},
    CasoCampo{"CaracDireta", [](B &, T &t) { t.SetCaracTitulo(tcDireta); }, [](K &k, T &t) { return k.DefineCaracTitulo(t); }, "1"},
    CasoCampo{"ProtestoUteis", [](B &, T &t) { t.SetCodigoNegativacao(cnProtestarUteis); }, [](K &k, T &t) { return k.DefineCodigoProtesto(t); }, "2"},
    CasoCampo{"Negativar", [](B &, T &t) { t.SetCodigoNegativacao(cnNegativar); }, [](K &k, T &t) { return k.DefineCodigoProtesto(t); }, "7"},
    CasoCampo{"ProtestoNenhum", [](B &, T &t) { t.SetCodigoNegativacao(cnNenhum); }, [](K &k, T &t) { return k.DefineCodigoProtesto(t); }, "0"},
    CasoCampo{"DiasUteis", [](B &, T &t) { t.SetTipoDiasProtesto(diUteis); }, [](K &k, T &t) { return k.DefineTipoDiasProtesto(t); }, "2"},
    CasoCampo{"AceiteSim", [](B &, T &t) { t.SetAceite(atSim); }, [](K &k, T &t) { return k.DefineAceite(t) + k.DefineAceiteImpressao(t); }, "AS"},
    CasoCampo{"AceiteNao", nullptr, [](K &k, T &t) { return k.DefineAceite(t) + k.DefineAceiteImpressao(t); }, "NN"},
    CasoCampo{"MoraDoTitulo", [](B &, T &t) { t.SetCodigoMora(QStringLiteral("2")); }, [](K &k, T &t) { return k.DefineCodigoMoraJuros(t); }, "2"},
    CasoCampo{"MoraTaxaMensal", [](B &, T &t) { t.SetValorMoraJuros(1); t.SetCodigoMoraJuros(cjTaxaMensal); }, [](K &k, T &t) { return k.DefineCodigoMoraJuros(t); }, "2"},
    CasoCampo{"MoraValorDia", [](B &, T &t) { t.SetValorMoraJuros(1); t.SetCodigoMoraJuros(cjValorDia); }, [](K &k, T &t) { return k.DefineCodigoMoraJuros(t); }, "1"},
    CasoCampo{"SemMora", nullptr, [](K &k, T &t) { return k.DefineCodigoMoraJuros(t); }, "3"},
    CasoCampo{"DataMora", [](B &, T &t) { t.SetValorMoraJuros(1); t.SetDataMoraJuros(EncodeDate(2026, 3, 11)); }, [](K &k, T &t) { return k.DefineDataMoraJuros(t); }, "11032026"},
    CasoCampo{"DataMoraSemValor", [](B &, T &t) { t.SetDataMoraJuros(EncodeDate(2026, 3, 11)); }, [](K &k, T &t) { return k.DefineDataMoraJuros(t, QStringLiteral("ddmmyy")); }, "000000"},
    CasoCampo{"DescontoPercentual", [](B &, T &t) { t.SetValorDesconto(Currency(1)); t.SetTipoDesconto(tdPercentualAteDataInformada); }, [](K &k, T &t) { return k.DefineCodigoDesconto(t); }, "2"},
    CasoCampo{"DescontoValor", [](B &, T &t) { t.SetValorDesconto(Currency(1)); }, [](K &k, T &t) { return k.DefineCodigoDesconto(t) + k.DefineDataDesconto(t); }, "100000000"},
    CasoCampo{"SemDesconto", nullptr, [](K &k, T &t) { return k.DefineCodigoDesconto(t); }, "0"},
    CasoCampo{"MultaDiaSeguinte", [](B &, T &t) { t.SetPercentualMulta(2); }, [](K &k, T &t) { return k.DefineCodigoMulta(t) + k.DefineDataMulta(t); }, "211032026"},
    CasoCampo{"MultaNaData", [](B &, T &t) { t.SetPercentualMulta(2); t.SetDataMulta(EncodeDate(2026, 3, 20)); }, [](K &k, T &t) { return k.DefineDataMulta(t, QStringLiteral("ddmmyy")); }, "200326"},
    CasoCampo{"SemMulta", nullptr, [](K &k, T &t) { return k.DefineCodigoMulta(t) + k.DefineDataMulta(t); }, "000000000"},
    CasoCampo{"JurosMetadeParaPar", [](B &, T &t) { t.SetValorMoraJuros(1.125); }, [](K &k, T &t) { return k.DefineValorMoraJuros(15, t); }, "000000000000112"},
    CasoCampo{"JurosCasasDemais", [](B &b, T &t) { t.SetValorMoraJuros(1.5); b.Banco().SetCasasDecimaisMoraJuros(12); }, [](K &k, T &t) { return k.DefineValorMoraJuros(5, t); }, "00150"},
    CasoCampo{"JurosTresCasas", [](B &b, T &t) { t.SetValorMoraJuros(1.5); b.Banco().SetCasasDecimaisMoraJuros(3); }, [](K &k, T &t) { return k.DefineValorMoraJuros(5, t); }, "01500"},
    CasoCampo{"PadraoJurosPercentual", [](B &, T &t) { t.SetValorMoraJuros(2.5); t.SetValorDocumento(Currency(1234) / 10); }, [](K &k, T &t) { return QString::number(k.CalcularPadraoJuros(t)); }, "3.08"},
    CasoCampo{"PadraoJurosMensal", [](B &, T &t) { t.SetValorMoraJuros(2.5); t.SetCodigoMoraJuros(cjValorMensal); }, [](K &k, T &t) { return QString::number(k.CalcularPadraoJuros(t)); }, "2.5"},
    CasoCampo{"PadraoMultaFixa", [](B &, T &t) { t.SetPercentualMulta(1.5); t.SetMultaValorFixo(true); }, [](K &k, T &t) { return QString::number(k.CalcularPadraoMulta(t)); }, "150"},
    CasoCampo{"Inscricao", [](B &b, T &) { b.Cedente().SetTipoInscricao(pFisica); }, [](K &k, T &) { return k.DefineTipoInscricao(); }, "1"},
    CasoCampo{"Responsavel", [](B &b, T &) { b.Cedente().SetResponEmissao(tbBancoReemite); }, [](K &k, T &) { return k.DefineResponsavelEmissao(); }, "4"},
    CasoCampo{"ResponsavelCliente", nullptr, [](K &k, T &) { return k.DefineResponsavelEmissao(); }, "2"},
    CasoCampo{"Convenio", nullptr, [](K &k, T &) { return k.DefineCodigoConvenio(8); }, "00998877"},
    CasoCampo{"Digitos", [](B &b, T &) { b.Cedente().SetContaDigito(QStringLiteral("12")); b.Cedente().SetAgenciaDigito(QString()); }, [](K &k, T &) { return k.DefineDigitoConta() + k.DefineDigitoAgencia() + k.DefineDigitoAgenciaConta() + u'|'; }, "10 |"},
    CasoCampo{"TipoDocumento", [](B &b, T &) { b.Cedente().SetTipoDocumento(2); }, [](K &k, T &) { return k.DefineTipoDocumento(); }, "2"},
    CasoCampo{"Reservados240", nullptr, [](K &k, T &) { return k.DefineCamposReservadosHeader240(); }, "                    REMESSA-PRODUCAO                                 "},
    CasoCampo{"BancoNumera", [](B &b, T &t) { t.SetNossoNumero(QStringLiteral("55")); b.Cedente().SetResponEmissao(tbBancoEmite); }, [](K &k, T &t) { QString n, d; k.DefineNossoNumeroEDigito(t, n, d); return n + u'-' + d; }, "00000000-0"},
    CasoCampo{"SemNossoNumero", nullptr, [](K &k, T &t) { QString n, d; k.DefineNossoNumeroEDigito(t, n, d); return n + u'-' + d; }, "-0"},
    CasoCampo{"MensagemDeUmaLinha", [](B &, T &t) { t.Mensagem().Add(QStringLiteral("só uma")); }, [](K &k, T &t) { return k.MontaInstrucoesCNAB400(t, 5); }, ""}
));
// clang-format on

TEST(CampoDoBanco, PosicoesSoDoCnab240)
{
    auto b = BoletoComBancoCnabTeste();
    // The reference is kept across both layout changes. The same object answers 46 and later 71
    // for the bank's number, so the positions follow the layout at the time of the call and are
    // not fixed when the class is created.
    TDOZuBancoClass &k = b->Banco().BancoClass();
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(k.DefinePosicaoAgenciaDigitoRetorno(), 58);
    EXPECT_EQ(k.DefinePosicaoContaDigitoRetorno(), 71);
    EXPECT_EQ(k.DefinePosicaoNossoNumeroRetorno(), 46);
    // From here on the 400 layout applies. It has positions for the number and the portfolio but
    // none for the two check digits, and asking for those must raise instead of returning a
    // position from the other layout.
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(k.DefinePosicaoNossoNumeroRetorno(), 71);
    EXPECT_EQ(k.DefinePosicaoCarteiraRetorno(), 22);
    try {
        k.DefinePosicaoAgenciaDigitoRetorno();
        // Reached only when nothing was raised. ADD_FAILURE records that and lets the test go on
        // to the second method, where FAIL would leave the function.
        ADD_FAILURE();
    } catch (const EDOZuBoleto &E) {
        // The text is compared letter for letter, double blank included, so a change to the
        // wording in the class must be repeated here.
        EXPECT_EQ(E.Message(), QStringLiteral("Método DefinePosicaoAgenciaDigiretorno  não implementado CNAB400!"));
    }
    try {
        k.DefinePosicaoContaDigitoRetorno();
        ADD_FAILURE();
    } catch (const EDOZuBoleto &E) {
        // The second refusal has its own try block because the first exception ends its block; a
        // shared one would skip this call.
        EXPECT_EQ(E.Message(), QStringLiteral("Método DefinePosicaoContaDigitoRetorno  não implementado CNAB400!"));
    }
}

}  // namespace
