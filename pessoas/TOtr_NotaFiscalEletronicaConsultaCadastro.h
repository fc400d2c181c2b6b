#pragma once
#include <QString>
#include <memory>

#include "pessoas/TCad_Cadastro.h"

class TAbsDataBase;
class TDOZuNFe;

// The SEFAZ taxpayer registry for the automatic fill of a new company: an NF-e component
// set up with one company's certificate, state and environment. It never raises: a query
// that cannot be set up, fails or finds nobody answers empty.
class TOtr_NotaFiscalEletronicaConsultaCadastro {
public:
    // Where the component finds its services, the schemas it checks the request against and
    // whom it trusts; empty: its own catalogue (or the file beside the program), the Schemas
    // folder beside the program and the system's trust store.
    struct TEnderecos {
        QString IniServicos;
        QString ArquivoCAs;
        QString PathSchemas;
    };
    static TEnderecos &Enderecos();

    TOtr_NotaFiscalEletronicaConsultaCadastro(TAbsDataBase *pBase, qint32 pEmpresaID);
    ~TOtr_NotaFiscalEletronicaConsultaCadastro();

    // False when the company has no usable A1 certificate: every Consulta answers empty.
    bool Consultar() const { return FConsultar; }
    // pCNPJCPF digits only: 11 or fewer go as CPF, more as CNPJ. An empty pUF asks the
    // company's own state; an unknown one answers empty.
    TRespostaCadastroSefaz Consulta(const QString &pCNPJCPF, const QString &pUF);

    // The hook of the party entity: the general default company over the default database.
    static TRespostaCadastroSefaz ConsultaPadrao(const QString &pCNPJCPF, const QString &pUF);

private:
    void Configurar(TAbsDataBase *pBase);

    qint32 FEmpresaID = 0;
    bool FConsultar = false;
    QString FUFEmpresa;
    std::unique_ptr<TDOZuNFe> FDoZuNFE;
};
