<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>Le changement de langue s&apos;applique immédiatement à toute l&apos;application.</translation>
    </message>
    <message>
        <source>A carregar estados</source>
        <translation>Chargement des états</translation>
    </message>
    <message>
        <source>A carregar…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>A consulta de guias demorou demasiado.</source>
        <translation>La consultation des bordereaux a pris trop de temps.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>La consultation a pris trop de temps.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>La consultation a pris trop de temps. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>La consultation du détail a pris trop de temps.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>La consultation n&apos;est pas disponible dans cette configuration.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>Consultation du catalogue</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>La création locale de bordereaux est en préparation.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>Exportation de la page %1 sur %2…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>Le bordereau n&apos;est pas disponible pour ce contexte.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>La réponse des bordereaux ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>La réponse d&apos;accès ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>La réponse des codes CED ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>La réponse des groupes et flux ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>La réponse des opérations ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>La réponse de validation ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>La réponse du détail du bordereau ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>La réponse des contextes autorisés ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>La réponse des états ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>La réponse ne correspond pas au contrat attendu.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>La session n&apos;est plus valide. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>La validation de la session a pris trop de temps.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Accéder à la démo</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>Accès au système</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Accès disponibles</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Suit la réception des déchets et leur orientation.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Suit les déchets depuis leur origine et prépare leur gestion.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Suivez les bordereaux destinés à l&apos;entité.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Suivez les bordereaux liés au transport.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Suivez vos bordereaux et consultez les informations sur le recyclage.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>Aucun diagnostic n’a encore été enregistré.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Environnement de test</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Mês seguinte</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Appliquer les filtres</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Soutient la gestion intégrée par délégation et contexte autorisés.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Affectations</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Atualizar guias</source>
        <translation>Actualiser les bordereaux</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>Consultez les bordereaux liés à ce profil.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Copier les détails</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Données de la dernière connexion ou de la dernière consultation, pour l’assistance. Elles ne contiennent pas le mot de passe.</translation>
    </message>
    <message>
        <source>De</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Estado HTTP</source>
        <translation>Statut HTTP</translation>
    </message>
    <message>
        <source>Estados</source>
        <translation>États</translation>
    </message>
    <message>
        <source>Estrutura</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Exportar esta página</source>
        <translation>Exporter cette page</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Exporter les bordereaux</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Exporter toutes les pages</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>Exportation annulée. Aucun fichier n’a été enregistré.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>Exportation annulée : l’entreprise ou le contexte a changé.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>LER</source>
        <translation>Code CED</translation>
    </message>
    <message>
        <source>Licenças</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>Impossible d’exporter les bordereaux</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>Impossible d’enregistrer le fichier</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>Impossible de sélectionner ce contexte. Rechargez les contextes.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Requête</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Sessão</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Todos os estados</source>
        <translation>Tous les états</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>até</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Jusqu&apos;à 200 caractères. Recherche vide autorisée.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Bienvenue. Découvrez les options du tableau de bord.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>Le Bluetooth est disponible dans l&apos;application Android.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Carregar contextos autorizados</source>
        <translation>Charger les contextes autorisés</translation>
    </message>
    <message>
        <source>Carregar estados</source>
        <translation>Charger les états</translation>
    </message>
    <message>
        <source>Carregar grupos e fluxos</source>
        <translation>Charger les groupes et flux</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Charger les bordereaux</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Charger les opérations</translation>
    </message>
    <message>
        <source>Central</source>
        <extracomment>Name of the fourth demonstration profile: the central office that coordinates waste management for several organizations (a dashboard title and a card title).</extracomment>
        <translation>Central</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Configurações guardadas.</source>
        <translation>Paramètres enregistrés.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Découvrir les profils</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Découvrez les profils</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>Consultez les bordereaux destinés à l&apos;entité.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>Consultez les bordereaux liés à la production.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>Consultez les opérations de traitement disponibles.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>Consultez les opérations de traitement.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>Consultez les états disponibles pour les bordereaux.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>Consultez les tables de référence ou sélectionnez un profil autorisé.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>Consultez les groupes et les flux dans leurs collections distinctes.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>Consultez les catalogues utilisés dans les bordereaux de recyclage.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>Consultez les groupes et flux disponibles.</translation>
    </message>
    <message>
        <source>Contextos</source>
        <translation>Contextes</translation>
    </message>
    <message>
        <source>Contextos disponíveis</source>
        <translation>Contextes disponibles</translation>
    </message>
    <message>
        <source>Correções</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Criar guia</source>
        <translation>Créer un bordereau</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Códigos LER</source>
        <translation>Codes CED</translation>
    </message>
    <message>
        <source>Dados demonstrativos</source>
        <translation>Données de démonstration</translation>
    </message>
    <message>
        <source>Dados do ambiente de teste</source>
        <translation>Données de l&apos;environnement de test</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Date de l&apos;état</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Date de l&apos;état en heure locale, fuseau horaire non confirmé. Appuyez sur un bordereau pour en voir le détail.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Dates locales reçues, fuseau horaire non confirmé.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>du</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Agences</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Description de l&apos;opération</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Description du groupe</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Détail local, en lecture seule. Sans consultation de l&apos;APA.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Détail du bordereau</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>En préparation</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Adresse de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Choisissez l&apos;entreprise pour continuer</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Choisissez la fonction chez le Transporteur</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>Cette page n&apos;est pas disponible dans le prototype.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>Cet espace est prêt pour les prochaines étapes.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Établissement</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Établissements</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Estado local</source>
        <translation>État local</translation>
    </message>
    <message>
        <source>Estados das guias</source>
        <translation>États des bordereaux</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>Voici le premier prototype de l&apos;application. Découvrez les quatre profils d&apos;une gestion connectée, de l&apos;origine à la destination des déchets.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Découvrez les tableaux de bord des quatre profils avec des données de démonstration.</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Filtros ativos</source>
        <translation>Filtres actifs</translation>
    </message>
    <message>
        <source>Fim do transporte</source>
        <translation>Fin du transport</translation>
    </message>
    <message>
        <source>Final</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Final: Sim&quot;): whether the state ends the guide&apos;s life cycle. Translate as an adjective for the state, followed by the value the program adds.</extracomment>
        <translation>Final</translation>
    </message>
    <message>
        <source>Fluxos</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Funções internas do Transportador</source>
        <translation>Fonctions internes du Transporteur</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestionnaire</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Gestion intégrée des déchets</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Grupos e fluxos</source>
        <translation>Groupes et flux</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Groupes et flux</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Bordereau</translation>
    </message>
    <message>
        <source>Guia local</source>
        <translation>Bordereau local</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Bordereaux</translation>
    </message>
    <message>
        <source>Guias locais. A consulta não utiliza APA.</source>
        <translation>Bordereaux locaux. La consultation n&apos;utilise pas l&apos;APA.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Bordereaux en attente</translation>
    </message>
    <message>
        <source>Guias recebidas</source>
        <translation>Bordereaux reçus</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Idioma da aplicação</source>
        <translation>Langue de l&apos;application</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Indiquez l&apos;adresse de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Indiquez un port valide.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Saisissez le mot de passe.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Saisissez l&apos;identifiant.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Éléments suivis</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Largeur du papier</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Mémoriser l&apos;identifiant</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Effacer la date de fin</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Effacer la date de début</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Localité</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minhas guias</source>
        <translation>Mes bordereaux</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Chauffeur</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Chauffeurs</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>Aucun enregistrement trouvé.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>Nouveau bordereau</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Non définie</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>Aucun contexte autorisé.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>Aucun bordereau local sur cette page.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>Aucun profil autorisé.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>Impossible de terminer la consultation des états.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>Impossible de terminer la consultation.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>Impossible de consulter les bordereaux locaux.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>Impossible de consulter ce catalogue.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>Impossible de consulter le détail local du bordereau.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>Impossible de consulter les contextes autorisés.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>Impossible de consulter les états.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>Impossible de se connecter au service d&apos;accès.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>Impossible d&apos;enregistrer les paramètres.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>Impossible d&apos;imprimer. Vérifiez l&apos;imprimante et les autorisations.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>Connexion impossible. Vérifiez les informations saisies.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>Impossible d&apos;interpréter la réponse d&apos;accès.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>Impossible d&apos;interpréter la réponse de validation.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>Impossible d&apos;interpréter le XML reçu.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>Impossible de se connecter au service des états.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>Impossible de se connecter au service de validation.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>Impossible de se connecter au service.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>Impossible de changer d&apos;entreprise.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>Impossible de changer d&apos;entreprise. L&apos;entreprise précédente a été rétablie.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>Impossible de valider la connexion sécurisée.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>Impossible de valider la session. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>Aucune opération trouvée.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>Aucun enregistrement trouvé.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>Aucun enregistrement trouvé.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>Le catalogue n&apos;est pas disponible dans cette configuration.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>Le contexte n&apos;est pas autorisé. Choisissez à nouveau le profil.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>La carte sera affichée dans une prochaine phase.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>Le service d&apos;accès n&apos;a pas répondu correctement.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>Le service des états n&apos;a pas répondu correctement.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>Le service de validation n&apos;a pas répondu correctement.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>Le service n&apos;a pas pu finaliser l&apos;accès.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>Le service n&apos;a pas pu traiter la consultation des états.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>Le service n&apos;a pas pu traiter la consultation des bordereaux.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>Le service n&apos;a pas pu traiter la consultation.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>Le service n&apos;a pas pu traiter le détail du bordereau.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>Le service n&apos;a pas pu valider la session.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>Le service n&apos;a pas répondu correctement.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Incidents</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>Option {value}</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Options du tableau de bord</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Organise le transport et suit les opérations de collecte et de livraison.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>Demande d&apos;impression envoyée.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Profils autorisés</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Recherchez la classification des déchets.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Prototype</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Prochaines missions</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>Page introuvable</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Réseau (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Enregistrements de démonstration</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Enregistrements par page</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Resíduo</source>
        <translation>Déchet</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Sélectionner l&apos;entreprise</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Sélectionnez un bordereau dans la liste valide du Destinataire.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Sélectionnez un bordereau dans la liste valide du Producteur.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Sélectionnez un bordereau dans la liste valide du Transporteur — Gestionnaire.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>Aucun filtre appliqué</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Mission en cours</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Sistema / navegador</source>
        <translation>Système / navigateur</translation>
    </message>
    <message>
        <source>Só existe uma empresa disponível neste acesso.</source>
        <translation>Une seule entreprise est disponible pour cet accès.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Tables de référence</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Tester l&apos;impression</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Appuyez sur {value} pour lancer la consultation.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Appuyez sur le bouton pour lancer la consultation.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Transportador</source>
        <translation>Transporteur</translation>
    </message>
    <message>
        <source>Transportador — Gestor</source>
        <translation>Transporteur — Gestionnaire</translation>
    </message>
    <message>
        <source>Transportador — Motorista</source>
        <translation>Transporteur — Chauffeur</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Transportes</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Trocar empresa</source>
        <translation>Changer d&apos;entreprise</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Changer de profil</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>Une application, quatre profils</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Ventora</source>
        <translation>Ventora</translation>
    </message>
    <message>
        <source>Ver detalhes</source>
        <translation>Voir le détail</translation>
    </message>
    <message>
        <source>Ver guias</source>
        <translation>Voir les bordereaux</translation>
    </message>
    <message>
        <source>Versão {value}</source>
        <translation>Version {value}</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>Visão geral</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Retour à l&apos;accueil</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Retour au tableau de bord</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>Vous pourrez changer de profil plus tard.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>bordereaux.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>Vous devez vous reconnecter pour consulter ce catalogue.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>Vous devez vous reconnecter pour consulter les états.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>Vous devez vous reconnecter.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>Vous devez sélectionner un contexte Destinataire valide.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>Vous devez sélectionner un contexte Producteur valide.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>Vous devez sélectionner un contexte Transporteur — Gestionnaire valide.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>Le bordereau n&apos;est pas sur la page indiquée</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>L&apos;imprimante n&apos;a pas reçu le ticket dans le délai prévu.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>L&apos;imprimante n&apos;a pas reçu le ticket de test dans le délai prévu.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Argument en trop</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Certificat (PEM) d&apos;une autorité supplémentaire à laquelle faire confiance.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Commande inconnue</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Configuration non valide : VTA_API_URL doit être une URL HTTPS valide.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Contexte autorisé à utiliser, désigné par sa séquence.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Contexte non disponible</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Contextes autorisés de l&apos;entreprise.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>Codes CED (LER), avec recherche et choix de la page.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Détail d&apos;un bordereau figurant sur la page indiquée de la liste.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>En cas d&apos;échec, afficher aussi le code de diagnostic.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Entreprise à utiliser lorsque l&apos;accès en propose plusieurs.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Entreprise non autorisée.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Entreprise non disponible pour cet accès</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Entreprises disponibles pour cet accès.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>Adresse HTTPS du service (par défaut, celle définie à la compilation).</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Connexion refusée ou configuration indisponible.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Choisissez l&apos;entreprise avec --company</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Choisissez le contexte avec --context ou --profile</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Code de retour</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>États des bordereaux.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>Cette option n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Échec réseau : délai dépassé, connexion ou certificat.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Valeur manquante pour l&apos;option</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Format de sortie : table, json ou csv (table dans un terminal, json dans les autres cas).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Format inconnu</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Groupes et flux de déchets.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Bordereaux du contexte : une page (par défaut, la 1) ou toutes.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Identifiant de bordereau non valide</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Langue des messages (par défaut, la langue enregistrée dans les paramètres).</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Langue inconnue</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Indiquez l&apos;identifiant du bordereau.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Indiquez une commande. Utilisez --help pour voir les commandes.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Lire le mot de passe sur la première ligne de l&apos;entrée standard. Sans cette option, le mot de passe est demandé dans le terminal, sans écho.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>Aucun contexte valide pour cette consultation.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>Impossible d&apos;identifier cet appareil pour l&apos;accès.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Numéro de page non valide</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>L&apos;accès a pris trop de temps. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>Le mode démonstration n&apos;est pas disponible dans cette version release.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Opérations de traitement.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Options globales</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Autre échec.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Option inconnue</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Option non acceptée par cette commande</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Option répétée</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Profil inconnu</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Recherche non valide : 200 caractères au maximum, page entre 1 et 1 000 000 et taille entre 1 et 200.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>Premier contexte pris en charge du profil : producer, transporter ou recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Réponse refusée : contrat, XML, erreur SOAP ou statut HTTP.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Sélectionnez Réseau ou Bluetooth pour imprimer sur cette plateforme.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Sélectionnez une imprimante Bluetooth.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Séquence de contexte non valide</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Session terminée ou aucun contexte valide.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Succès.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Test d&apos;impression avec les paramètres enregistrés.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Changement d&apos;entreprise en cours.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Utilisez --context ou --profile, pas les deux.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Utilisez --page ou --all, pas les deux.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Identifiant avec lequel se connecter.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Utilisation incorrecte, y compris des filtres non valides et un bordereau absent de la page.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Vérifiez l&apos;état et les dates : 1753 au minimum, date de début antérieure ou égale à la date de fin et date de fin antérieure au 31/12/9999.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>Aucun terminal pour demander le mot de passe. Utilisez --password-stdin.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Imprimer le ticket</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>Le ticket nécessite une imprimante réseau (IP) dans les paramètres.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Imprimé le</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Contexto</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Ficheiros PDF</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Enregistrer le bordereau en PDF</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>PDF enregistré</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Imprimer le bordereau</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Système de fenêtrage sur lequel dessiner : xcb, wayland ou offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>Écran X à utiliser avec la plateforme xcb.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>Les autres options de Qt sont acceptées.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>Aucun écran où ouvrir la fenêtre : aucun système de fenêtrage n'a répondu.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint n'est pas une adresse HTTPS canonique</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Bordereaux de déchets</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Consulter les bordereaux électroniques de suivi des déchets et leurs catalogues</translation>
    </message>
    <message>
        <source>guias;resíduos;transporte;catálogos;LER;</source>
        <translation>bordereaux;déchets;transport;catalogues;CED;</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de resíduos</source>
        <translation>Consulter les bordereaux électroniques de déchets</translation>
    </message>
    <message>
        <source>O Ventora permite ao pessoal de uma empresa consultar as guias eletrónicas de transporte de resíduos da empresa e os catálogos que essas guias usam, através do serviço web da empresa.</source>
        <translation>Ventora permet au personnel d'une entreprise de consulter les bordereaux électroniques de suivi des déchets de l'entreprise et les catalogues qu'ils utilisent, par le service web de l'entreprise.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Liste les bordereaux du profil choisi, filtrés par état et par date, page par page</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Affiche le détail d'un bordereau, pour l'imprimer, l'enregistrer en PDF ou l'envoyer en ticket à une imprimante de tickets</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Exporte les bordereaux en CSV, pour un tableur</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Consulte les catalogues : états, codes CED, opérations, groupes et flux</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Affiche le diagnostic de la dernière connexion ou consultation, pour l'assistance</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>Parle 11 langues et s'utilise entièrement au clavier ou avec un lecteur d'écran</translation>
        <source>A ligar à impressora…</source>
        <translation>Connexion à l&apos;imprimante…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Impression annulée.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>L&apos;entreprise n&apos;est pas active. Choisissez une autre entreprise dans le menu.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Page précédente ou suivante : Ctrl+Page Up, Ctrl+Page Down.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Bordereaux par page</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Afficher les bordereaux dans un tableau</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Trie les bordereaux de la page affichée.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tableau</translation>
    </message>
</context>
</TS>
