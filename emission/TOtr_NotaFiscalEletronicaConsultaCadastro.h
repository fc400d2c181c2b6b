#pragma once
#include <functional>
#include <QString>
#include <memory>

#include "DateUtils.h"
#include "TBase.h"
#include "pessoas/TCad_Cadastro.h"
#include "enums/TCadRegimeApuracaoICMS.h"

class TDOZuNFe;


// The first taxpayer of a SEFAZ registry answer.
struct TInformacoesCadastro {
    QString FIE, FCNPJ, FCPF, FUF;
    int FcSit = 0;
    int FindCredNFe = 0;
    int FindCredCTe = 0;
    QString FxNome, FxFant;
    TCadRegimeApuracaoICMS FxRegApur = CadRegICMS_Nenhum;
    int FCNAE = 0;
    TDateTime FdIniAtiv = 0, FdUltSit = 0, FdBaixa = 0;
    QString FIEUnica, FIEAtual, FxLgr, Fnro, FxCpl, FxBairro;
    int FcMun = 0;
    QString FxMun, FCep;
};

// The SEFAZ taxpayer registry for the parties registry: an NF-e component of its own set up
// for one company through the process-wide NF-e settings. It never raises: a company that
// cannot be set up leaves Consultar false, and a failed query answers a cleared record.
class TOtr_NotaFiscalEletronicaConsultaCadastro : public TBase {
public:
    TOtr_NotaFiscalEletronicaConsultaCadastro(TBaseOwner AOwner, qint32 pEmpresaID);
    ~TOtr_NotaFiscalEletronicaConsultaCadastro() override;

    bool Consultar() const { return FConsultar; }
    // Digits and letters of pCNPJCPF: more than 11 go as CNPJ, else as CPF. An empty document or
    // state is asked of the operator through Perguntar; without an operator (no input set) an
    // empty state is the company's own and an empty document asks nobody. A state that is no
    // state, or an empty answer, gives the cleared record without a query.
    TInformacoesCadastro Consulta(const QString &pCNPJCPF, const QString &pUF);

    // The operator's input box (title, prompt) -> the typed text, empty when cancelled; the
    // screens set it at start.
    using TPerguntaTexto = std::function<QString(const QString &, const QString &)>;
    static TPerguntaTexto &Perguntar();

    // The regime of the registry's text: exact words only.
    static TCadRegimeApuracaoICMS RegimeDe(const QString &pxRegApur);
    // The parties registry's hook: the general default company over the default database; it
    // never asks the operator (an empty state is the company's own).
    static TRespostaCadastroSefaz ConsultaPadrao(const QString &pCNPJCPF, const QString &pUF);

private:
    qint32 FEmpresaID = 0;
    bool FConsultar = false;
    std::unique_ptr<TDOZuNFe> FDoZuNFE;
};
