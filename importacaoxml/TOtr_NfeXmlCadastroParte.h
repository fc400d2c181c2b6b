#pragma once
#include <QString>
#include <QtGlobal>

class TBase;
class TNFe;

// The parties an imported NF-e names, registered from the document when the
// database does not hold them: the recipient as a customer, the issuer as a
// supplier, the carrier. Each asks only for what the document lacks (the state,
// the city), writes the party with its billing address in its owner's transaction
// at once (the row stays when the import fails later) and returns its ID. What it
// asked or filled in stays in the document for the rest of the import.
namespace CadastroParteXml {

// The CADASTRO row of a masked CNPJ/CPF (any role); 0 for none.
qint32 ProcurarDocumento(const QString &pCNPJCPFMascarado);
// The CADASTRO row of a foreign document; 0 for none.
qint32 ProcurarDocumentoEstrangeiro(const QString &pDocumento);

qint32 CadastrarDestinatario(TBase *pDono, TNFe &pNFe);
qint32 CadastrarFornecedor(TBase *pDono, TNFe &pNFe);
// pUFDaCidade: an address left without a state takes the city's (the supplier import).
qint32 CadastrarTransportadora(TBase *pDono, TNFe &pNFe, bool pUFDaCidade);

}  // namespace CadastroParteXml
