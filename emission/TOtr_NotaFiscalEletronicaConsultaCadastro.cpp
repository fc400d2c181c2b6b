/*
 * Asks the SEFAZ taxpayer registry about one document in one state and turns the first taxpayer of
 * the answer into a plain record. The constructor prepares an NF-e component for a company and
 * notes whether that worked; Consulta then cleans the input, runs the query and copies the answer.
 * ConsultaPadrao wraps both steps for the parties registry, building a short-lived object for the
 * default company and translating the record. Failures while setting up or querying end as a
 * cleared record, so callers test the fields and catch nothing from those steps.
 */
#include "emission/TOtr_NotaFiscalEletronicaConsultaCadastro.h"

#include "TDOZuNFe.h"
#include "TNFeWebServices.h"
#include "TNFeWebServicesServicos.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "pessoas/uT_PessoasConfig.h"
#include "enums/TCadRegimeApuracaoICMS.h"

TOtr_NotaFiscalEletronicaConsultaCadastro::TOtr_NotaFiscalEletronicaConsultaCadastro(TBaseOwner AOwner,
                                                                                     qint32 pEmpresaID)
    : TBase(AOwner), FEmpresaID(pEmpresaID), FDoZuNFE(TDOZuDFe::Create<TDOZuNFe>())
{
    // Set before the attempt, so only an exception from the set-up turns it off. The company's
    // settings go in before the model's, because SetTipo works from what SetCfg loaded.
    FConsultar = true;
    try {
        TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *c = TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::Instancia();
        qint32 lEmpresa = FEmpresaID;
        c->SetCfg(FDoZuNFE.get(), lEmpresa);
        c->SetTipo(FDoZuNFE.get(), moNFe);
    } catch (...) {
        // A party is registered whether or not the registry can be asked.
        FConsultar = false;
    }
}

// Defined here because the header only forward-declares TDOZuNFe, and unique_ptr needs the
// complete type to delete it.
TOtr_NotaFiscalEletronicaConsultaCadastro::~TOtr_NotaFiscalEletronicaConsultaCadastro() = default;

// The comparison is case-sensitive after trimming: " SIMPLES NACIONAL " is recognised, while
// "Simples Nacional", an empty text or any other wording falls to CadRegICMS_RPA.
TCadRegimeApuracaoICMS TOtr_NotaFiscalEletronicaConsultaCadastro::RegimeDe(const QString &pxRegApur)
{
    const QString t = pxRegApur.trimmed();
    if (t == QLatin1String("SIMPLES NACIONAL - MEI"))
        return CadRegICMS_Mei;
    if (t == QLatin1String("SIMPLES NACIONAL"))
        return CadRegICMS_SIMPLES_NACIONAL;
    return CadRegICMS_RPA;
}

TOtr_NotaFiscalEletronicaConsultaCadastro::TPerguntaTexto &TOtr_NotaFiscalEletronicaConsultaCadastro::Perguntar()
{
    static TPerguntaTexto p;
    return p;
}

TInformacoesCadastro TOtr_NotaFiscalEletronicaConsultaCadastro::Consulta(const QString &pCNPJCPF, const QString &pUF)
{
    TInformacoesCadastro r;
    if (!FConsultar)
        return r;
    try {
        const TPerguntaTexto &lPerguntar = Perguntar();
        // Punctuation goes before the length is judged: a formatted CNPJ of 18 characters comes
        // down to 14 and a formatted CPF of 14 to 11. Letters stay, so a CNPJ containing them
        // survives.
        QString lDocumento = TPZ_String::GetNumbersAndLetters(pCNPJCPF.trimmed());
        if (lDocumento.isEmpty() && lPerguntar)
            lDocumento = TPZ_String::GetNumbersAndLetters(
                lPerguntar(QStringLiteral("Digite o CPF/CNPJ"), QStringLiteral("CPF/CNPJ:")).trimmed());
        QString lUF = pUF.trimmed().toUpper();
        if (lUF.isEmpty())
            lUF = lPerguntar ? lPerguntar(QStringLiteral("Digite a UF do Cliente/Fornecedor"), QStringLiteral("UF"))
                                   .trimmed()
                                   .toUpper()
                             : FDoZuNFE->Configuracoes().WebServices().UF();
        if (lDocumento.isEmpty() || !TPZ_Validacao::UFValido(lUF))
            return r;
        // The service object belongs to the component and is reused by each query, hence the Clear
        // before the new state and document go in.
        TNFeConsultaCadastro &s = FDoZuNFE->WebServices().ConsultaCadastro();
        s.Clear();
        s.SetUF(lUF);
        // Length alone decides the field: 14 characters go as CNPJ, 11 or fewer as CPF.
        if (lDocumento.size() > 11)
            s.SetCNPJ(lDocumento);
        else
            s.SetCPF(lDocumento);
        // The count is tested before item 0 is read below; a successful request may still carry no
        // taxpayer.
        if (!s.Executar() || s.RetConsCad().InfCad().Count() == 0)
            return TInformacoesCadastro();
        const TInfCadCollectionItem &i = s.RetConsCad().InfCad()[0];
        r.FIE = i.IE;
        r.FCNPJ = i.CNPJ;
        r.FCPF = i.CPF;
        r.FUF = i.UF;
        r.FcSit = i.cSit;
        r.FindCredNFe = i.indCredNFe;
        r.FindCredCTe = i.indCredCTe;
        r.FxNome = i.xNome;
        r.FxFant = i.xFant;
        r.FxRegApur = RegimeDe(i.xRegApur);
        r.FCNAE = i.CNAE;
        r.FdIniAtiv = i.dIniAtiv;
        r.FdUltSit = i.dUltSit;
        r.FdBaixa = i.dBaixa;
        r.FIEUnica = i.IEUnica;
        r.FIEAtual = i.IEAtual;
        r.FxLgr = i.xLgr;
        r.Fnro = i.nro;
        r.FxCpl = i.xCpl;
        r.FxBairro = i.xBairro;
        r.FcMun = i.cMun;
        r.FxMun = i.xMun;
        r.FCep = i.CEP;
    } catch (...) {
        // Never half a taxpayer: whatever was copied before the failure goes too.
        return TInformacoesCadastro();
    }
    return r;
}

TRespostaCadastroSefaz TOtr_NotaFiscalEletronicaConsultaCadastro::ConsultaPadrao(const QString &pCNPJCPF,
                                                                                 const QString &pUF)
{
    // Without general settings or a default company there is nobody to ask for, so the cleared
    // answer comes back before any component is built.
    TSysCfgGeral *lGeral = ConfiguracaoGeral();
    if (!lGeral || lGeral->CfgDefault()->EmpresaId <= 0)
        return TRespostaCadastroSefaz();
    std::unique_ptr<TOtr_NotaFiscalEletronicaConsultaCadastro> lConsulta(
        TBase::Create<TOtr_NotaFiscalEletronicaConsultaCadastro>(nullptr, lGeral->CfgDefault()->EmpresaId));
    // The party being typed asks nothing: a document not typed yet asks nobody, and a party
    // without a state yet is looked up in the company's own.
    if (!lConsulta->Consultar() || pCNPJCPF.trimmed().isEmpty())
        return TRespostaCadastroSefaz();
    // An empty state handed to Consulta would open the operator's input box where one is
    // installed, so the company's own state is filled in here first.
    const QString lUF = pUF.trimmed().isEmpty() ? lConsulta->FDoZuNFE->Configuracoes().WebServices().UF() : pUF;
    const TInformacoesCadastro i = lConsulta->Consulta(pCNPJCPF, lUF);
    TRespostaCadastroSefaz r;
    r.CNPJ = i.FCNPJ;
    r.CPF = i.FCPF;
    r.Nome = i.FxNome;
    r.Fantasia = i.FxFant;
    r.InscricaoEstadual = i.FIE;
    // An empty name is taken as no taxpayer found and gives regime 0; otherwise the enum's number
    // is passed on.
    r.Regime = i.FxNome.isEmpty() ? 0 : int(i.FxRegApur);
    r.CNAE = i.FCNAE;
    r.CEP = i.FCep;
    r.UF = i.FUF;
    r.Logradouro = i.FxLgr;
    r.Numero = i.Fnro;
    r.Complemento = i.FxCpl;
    r.Bairro = i.FxBairro;
    r.CodigoMunicipio = i.FcMun;
    return r;
}
