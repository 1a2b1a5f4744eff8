<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>Aucun identifiant Apple associé</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>%lld item(s) need Full Disk Access to remove. Tap Grant Access to fix in one step.</source>
        <translation>
            <numerusform>%lld élément nécessite l’Accès complet au disque pour être supprimé. Touchez Accorder l’accès pour régler cela en une étape.</numerusform>
            <numerusform>%lld éléments nécessitent l’Accès complet au disque pour être supprimés. Touchez Accorder l’accès pour régler cela en une étape.</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> et %lld de plus</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>Suppression refusée pour %1 élément protégé (dossier d’identifiants du dossier personnel ou similaire).</numerusform>
            <numerusform>Suppression refusée pour %1 éléments protégés (dossier d’identifiants du dossier personnel ou similaire).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 fichier</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>Certains fichiers sélectionnés</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>%1 n’a pas pu être supprimé, car Velvoro n’a pas l’Accès complet au disque. Accordez l’Accès complet au disque dans Réglages Système, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>%1 n’a pas pu être supprimé avec les privilèges d’administrateur. Les éléments ont peut-être changé ou macOS a refusé l’accès.</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>%1 n’a pas pu être supprimé. Vérifiez que les éléments existent encore et ne sont pas utilisés.</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>Échec de la suppression en tant qu’administrateur : %1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>%@ de fichiers inutiles trouvés.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>Impossible de supprimer %@%@. Ils sont peut-être utilisés ou protégés par le système.</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>Accorder l’Accès complet au disque</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 élément nécessite l’Accès complet au disque</numerusform>
            <numerusform>%1 éléments nécessitent l’Accès complet au disque</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>Désinstallation de %1 : %2 fichier nécessite l’Accès complet au disque</numerusform>
            <numerusform>Désinstallation de %1 : %2 fichiers nécessitent l’Accès complet au disque</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>Analyse intelligente</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>Tout analyser en une fois</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Déchets système</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>Caches, journaux et fichiers temporaires du système</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>Cache utilisateur</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>Caches d’applications et données de navigation</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>Apps d’IA</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>Journaux, caches et historique facultatif des apps d’IA locales</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>Fichiers de Mail</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>Pièces jointes de Mail téléchargées</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>Corbeilles</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>Fichiers dans votre Corbeille</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>Gros et anciens</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>Fichiers de plus de 100 Mo ou de plus d’un an</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>Espace purgeable</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>Réservé par macOS, libéré automatiquement quand l’espace manque</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>Fichiers Xcode inutiles</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>Données dérivées, archives et environnements de simulateur</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>Cache Brew</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>Cache de téléchargement Homebrew</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>Cache Node</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>Caches de téléchargement npm, yarn et pnpm</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>Cache Docker</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>Images, conteneurs et cache de build Docker</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Binaires universels</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>Architectures de processeur inutilisées dans les binaires d’apps</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Fichiers de langue</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>Localisations d’apps inutilisées</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>Vérification de votre Mac. Rien n’est supprimé pendant une analyse.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>Suppression des éléments sélectionnés.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>Une vue claire de l’espace récupérable et des outils pour le gérer.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Accès limité</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>L’analyse s’est arrêtée. Les résultats disponibles sont prêts à être vérifiés.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêtée</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>Vérifiez les résultats et choisissez exactement ce qu’il faut supprimer.</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>Prêt à vérifier</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>Nettoyage terminé, actualisation des informations du disque.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>À examiner</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No scan run yet</source>
        <translation>Aucune analyse effectuée</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>Dernière activité : %@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>Supprimer définitivement %@ ?</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>%lld éléments sélectionnés seront supprimés définitivement. Vérifiez la liste avant de continuer.</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>%lld zones</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>%@ disponibles</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Explorateur d’espace</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>Trouvez ce qui occupe le plus d’espace disque</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Recherche de doublons</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>Comparez les fichiers identiques côte à côte</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Photos similaires</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>Comparez les photos visuellement proches</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>Supprimez des apps et leurs fichiers associés</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Mises à jour d’apps</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>Cherchez les mises à jour de vos apps</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>Vérifiez la vie privée et la sécurité</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>Inspectez la mémoire et l’activité en arrière-plan</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>%lld sur %lld sélectionnés</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>Aucun élément récupérable n’a été trouvé avant l’arrêt de l’analyse.</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>Aucun élément récupérable n’a été trouvé dans les zones vérifiées.</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>%@ trouvés avant l’arrêt de l’analyse. Les résultats peuvent être incomplets.</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>%@ trouvés dans %lld catégories.</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Analyse arrêtée</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Analyse terminée</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>Nettoyer %@</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>Résultats partiels</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>Plan de nettoyage</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Aucun résultat pour l’instant</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Rien à nettoyer</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>Relancez l’analyse quand vous voulez vérifier toutes les zones.</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>Velvoro n’a trouvé aucun élément supprimable dans les zones analysées.</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>Certains éléments demandent votre attention</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Nettoyage terminé</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>Préparation de la zone suivante…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>Nettoyer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Soin intelligent</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>Trouvé jusqu’ici</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>Analyse de votre Mac</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Arrêter l’analyse</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>Arrêter conserve les résultats déjà trouvés.</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>Chemin en cours d’analyse</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>NETTOYAGE</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>Nettoyage des éléments sélectionnés</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>Laissez Velvoro ouvert jusqu’à la fin de ce passage.</translation>
    </message>
    <message>
        <source>reclaimed</source>
        <translation>récupérés</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Find space to reclaim.</source>
        <translation>Trouvez de l’espace à récupérer.</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>Velvoro vérifie les caches, les journaux, les données de développement, les téléchargements et la Corbeille. Vous vérifiez le résultat avant toute suppression.</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>Analyser ce Mac</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>Local et privé</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>Stockage du Mac</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>Actualiser les informations du disque</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>UTILISÉ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>Copies exactes, une copie protégée par groupe</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>%1 fichiers inspectés en %2. %3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>Vérification des correspondances possibles</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>Parcours des fichiers</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>Lien symbolique</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>Contenu de paquet</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>Fichier uniquement dans le cloud</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>Copie liée en dur</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>Modifié pendant l’analyse</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>Lecture impossible</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>%1 copies exactes · %2 chacune</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Rien de sélectionné</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>Sélectionnez les copies en trop à vérifier</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnés</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 iront dans la Corbeille</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>%1 fichiers, %2 au total, seront placés dans la Corbeille. La copie protégée de chaque groupe reste en place.</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>Rien n’a été déplacé</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>Certains fichiers n’ont pas été déplacés</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Placés dans la Corbeille</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Sélectionner les copies</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>Replier le groupe de doublons</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>Déplier le groupe de doublons</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>Copie protégée</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Afficher %1 dans le Finder</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>Éléments ignorés</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>%1 éléments non sûrs ou indisponibles n’ont pas été analysés</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>Afficher l’élément ignoré dans le Finder</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>Analyser un autre dossier</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>Choisissez un dossier où chercher des doublons</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>Velvoro lit le dossier choisi et ne modifie rien pendant une analyse.</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>Analyser le dossier</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>Placer les doublons sélectionnés dans la Corbeille ?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la Corbeille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Recherche de doublons</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>Arrête l’analyse sans modifier de fichier</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>Ouvre un sélecteur de dossier</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>Trouvez les copies strictement identiques</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>Choisissez un dossier. Velvoro compare d’abord la taille des fichiers, puis vérifie octet par octet les fichiers qui correspondent. Rien n’est sélectionné ni supprimé automatiquement.</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>L’analyse n’a pas pu aboutir</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Choisir un autre dossier</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>Aucun doublon exact trouvé</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Groupes de doublons</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>Fichiers identiques</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer l’analyse</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>Affiche une confirmation avant de déplacer les copies sélectionnées</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>Préparation de l’analyse</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> élément</numerusform>
            <numerusform> éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> ignoré</numerusform>
            <numerusform> ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> inaccessible</numerusform>
            <numerusform> inaccessibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> fichier</numerusform>
            <numerusform> fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> dossier</numerusform>
            <numerusform> dossiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>Résultat partiel</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Choisir un autre dossier</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Analyse arrêtée</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>Aucun fichier n’a été modifié. Relancez l’analyse de ce dossier quand vous le souhaitez.</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>Impossible d’inspecter le dossier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 ignoré</numerusform>
            <numerusform>%1 ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>%1 inaccessible</numerusform>
            <numerusform>%1 inaccessibles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Afficher %1 dans le Finder</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Explorateur d’espace</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>Inspectez un dossier selon l’espace disque alloué. Vos fichiers ne sont jamais modifiés.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer l’analyse</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>Choisissez où chercher</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>Sélectionnez un dossier pour voir quels fichiers et sous-dossiers occupent le plus d’espace.</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>Les liens symboliques et les éléments uniquement dans le cloud sont exclus.</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>Mesure de l’espace alloué</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>alloués dans ce dossier</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>Aucun élément mesurable</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>Ce dossier est vide ou son contenu a été exclu de l’analyse.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Éléments les plus volumineux</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>Certains contenus ont été ignorés ou sont inaccessibles</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>CPU</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Moniteur système</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>Ouvrir Velvoro</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Quitter Velvoro</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Velvoro</source>
        <translation>Velvoro</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>Confidentialité et sécurité → Accès complet au disque</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>Récupérez de l’espace sur votre Mac</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>Apple vous vend de petits disques. Nous vous aidons à les garder propres.</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>Gratuit. Sans compte. Rien ne quitte votre Mac.</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>Au programme</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>Trois choses, bien faites.</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Analyse intelligente</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>Trouvez les caches, les journaux, les installations cassées et l’historique des apps d’IA cachés dans votre bibliothèque.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Désinstallation d’apps</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>Faites glisser une app, voyez chaque fichier qu’elle a laissé, supprimez tout. Sans résidus.</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Recherche de résidus</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>Repère les fichiers qui ont survécu aux apps qui les ont créés.</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Autorisation accordée</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>Velvoro peut désormais accéder aux emplacements que macOS protège par défaut.</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>Une autorisation, et c’est fini</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>macOS cache certains dossiers à toutes les apps tant que vous ne l’autorisez pas. Nous en avons besoin pour trouver les caches et désinstaller proprement.</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>Tout est prêt : passage à l’étape suivante.</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>Rouvrir les Réglages</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Ouvrir les Réglages et l’app</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>Astuce : faites glisser l’icône de gauche directement dans la liste.</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>Remontrer l’app</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>Réinitialiser les accès</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>Vous êtes prêt</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>Touchez Commencer pour lancer votre première analyse intelligente.</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Prêt quand vous l’êtes</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>Certaines fonctions seront limitées sans l’Accès complet au disque. Vous pourrez l’accorder plus tard dans les Réglages.</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>Certaines informations n’ont pas pu être lues (%1)</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>Supprimer l’instantané local ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Supprimer l’instantané</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>Impossible de supprimer l’instantané</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>Consultez l’utilisation actuelle des ressources et ce qui démarre en arrière-plan.</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>Ouvrir le Moniteur d’activité</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>Inspection des éléments au démarrage et des instantanés locaux…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>Inspection arrêtée</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>Inspecter à nouveau les éléments au démarrage et les instantanés locaux</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>Afficher le plist dans le Finder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>Taille indisponible</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>macOS ne fournit pas de taille fiable par instantané dans cette liste.</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>Démarrage et arrière-plan</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>Agents et daemons de lancement installés hors des dossiers système de macOS</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>Réglages des éléments de connexion</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>Instantanés locaux</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>Les instantanés Time Machine peuvent être vérifiés et supprimés un par un</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>Réglages de Time Machine</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>Ressources en direct</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>Glissez dans la liste des Réglages</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>Faites glisser cette icône dans la liste Accès complet au disque des Réglages Système.</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>%1 chemin bloqué</numerusform>
            <numerusform>%1 chemins bloqués</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 de plus</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>Accès accordé. Nouvelle tentative…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>Configuration en une touche. Nous détectons le changement automatiquement.</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>Masquer l’aide</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>Velvoro n’est pas dans la liste ?</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>Activez Velvoro</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>Activez la ligne qui apparaît.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Authentifiez-vous</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>Touch ID ou mot de passe.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>Réessai automatique, inutile de revenir.</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>Montrer l’app</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>Glissez Velvoro.app dans la liste</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>Réinitialiser et redemander</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>Effacer l’ancienne entrée TCC</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Ouvrir les Réglages et l’app</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>Ou faites glisser l’icône de gauche directement dans les Réglages.</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>En attente du changement d’autorisation…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>Essayez ceci si Velvoro n’apparaît pas :</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Accès accordé</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>Nouvelle tentative de l’opération.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>C’est accordé, réessayer</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>Consultation seule</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>Limite de 500 photos</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>Fichiers locaux</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>Calcul des signatures visuelles</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>Regroupement des clichés similaires</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>Recherche des photos locales</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>Préparation de la comparaison visuelle</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>groupe similaire</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>groupe similaire</numerusform>
            <numerusform>groupes similaires</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>Limite d’échantillon atteinte</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Analyse terminée</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Afficher %1 dans le Finder</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>%1 photos · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Analyse arrêtée</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>Aucune photo n’a été modifiée. Vous pouvez analyser le dossier à nouveau à tout moment.</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>Impossible de comparer les photos</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>Score visuel de %1 %</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Photos similaires</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>Trouvez les clichés visuellement proches dans un dossier et comparez-les côte à côte.</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer l’analyse</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Choisissez un dossier de photos</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>Velvoro crée de petites miniatures locales, compare leur structure visuelle et leurs couleurs, puis regroupe les correspondances probables pour que vous les vérifiiez.</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>Les liens symboliques, les paquets d’apps, les fichiers cachés et les fichiers uniquement dans le cloud sont ignorés. Les photos ne sont jamais envoyées ni supprimées.</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>Vérifiez les groupes avant d’agir</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>La similarité est une estimation visuelle, pas une preuve que deux fichiers sont identiques. Utilisez Afficher dans le Finder pour comparer les originaux en pleine qualité.</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>Groupes suggérés</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>Aucun groupe similaire trouvé</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>Les photos analysées n’ont pas atteint le seuil de similarité visuelle de Velvoro.</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Choisir un autre dossier</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>Choisissez un dossier de photos</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>Velvoro compare des miniatures locales sans modifier vos photos.</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>Analyser les photos</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>Vérifié %1. Inconnu signifie que le réglage n’a pas pu être confirmé.</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>Confidentialité de Safari</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>Confidentialité de Chrome</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>Passez en revue les protections de macOS qui sécurisent les apps, les disques, l’accès réseau et les fichiers système.</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>Vérifier les protections intégrées</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>L’audit lit les réglages actuels et ne modifie pas votre Mac. C’est une revue de configuration, pas une recherche de logiciels malveillants.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>Autorisations des apps</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>Vérifiez quelles apps peuvent accéder aux données privées et au matériel.</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>Confidentialité du navigateur</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>Les contrôles des navigateurs se vérifient dans chaque navigateur. Velvoro ne modifie ni les cookies, ni l’historique, ni les autorisations des sites, ni les extensions.</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>Safari : Réglages &gt; Confidentialité</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>%lld éléments · %@ trouvés</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer l’analyse</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>Analyse de %@…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>%lld éléments affichés sur %lld</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>Désélectionner les visibles</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>Sélectionner les visibles</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>%lld sélectionnés · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>Suppression définitive des éléments choisis.</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>Inclut %lld éléments sélectionnés masqués par les filtres.</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>Supprimer les fichiers sélectionnés ?</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>Supprimer définitivement %lld éléments</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>Aucun fichier correspondant</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>Essayez un autre nom, une autre taille ou une autre période.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>Aucun fichier trouvé</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>Cette catégorie ne contient aucun élément à nettoyer.</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>Certains emplacements protégés sont inaccessibles. L’Accès complet au disque permet une analyse plus complète.</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>Voyez ce qui occupe de l’espace</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>Analysez d’abord, puis vérifiez les fichiers exacts avant toute suppression.</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>Analyser cette catégorie</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Arrêter l’analyse</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>Rechercher un fichier ou un chemin</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>Filtrer les fichiers à nettoyer</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>Vérifier la suppression</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Afficher %1 dans le Finder</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>Données personnelles ou action de nettoyage facultative. Non sélectionné par défaut.</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>Toujours exclure du nettoyage</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>Toutes les 3 heures</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Toutes les 12 heures</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinois (traditionnel)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Stricte</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Approfondie</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>Correspondance exacte de l’identifiant de paquet et du nom uniquement. L’option la plus sûre.</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>Inclut la correspondance partielle des noms et les éléments de l’identifiant de paquet.</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>Inclut la correspondance du nom de l’éditeur, des droits et de l’identifiant d’équipe.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>Ouvrir Velvoro à l’ouverture de session</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>Analyse des apps</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>Sensibilité de recherche</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>Redémarrez Velvoro pour appliquer la langue choisie.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Relancer maintenant</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Moniteur système</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>Afficher le moniteur système dans la barre des menus</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>Jauges du processeur, de la mémoire et du disque en direct dans la barre des menus. Velvoro reste ouvert en arrière-plan tant que cette option est activée.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>Confirmer avant de supprimer des fichiers</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>Découverte des fichiers</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>Ignorer les fichiers cachés pendant l’analyse</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Fichiers volumineux</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>Dossiers exclus</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>Les fichiers de ces dossiers sont ignorés par l’analyse des fichiers volumineux et anciens (Téléchargements, Documents, Bureau).</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>Retirer des exclusions</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>Exclusions du nettoyage</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>Les chemins exclus et les dossiers qui les contiennent restent hors des nettoyages manuels et planifiés. Cliquez avec le bouton droit sur un résultat pour l’exclure.</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>Aucun chemin exclu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Recherche de résidus</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>Oublier les éléments ignorés</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>Les fichiers ignorés n’apparaîtront plus dans les recherches de résidus.</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>Augmenter la taille minimale</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>Réduire la taille minimale</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>Augmenter l’ancienneté</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>Réduire l’ancienneté</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>Analyse automatique</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>Activer l’analyse planifiée</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>Fréquence d’analyse</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>Nettoyer après l’analyse</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>Notifier à la fin</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Dernière exécution</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>Gestionnaire d’apps macOS gratuit et open source.</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>Taille minimale : %lld Mo</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>Fichiers de plus de : %lld mois</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>Résidus ignorés : %lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>Impossible de tout nettoyer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Quitter Velvoro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>L’Accès complet au disque est désactivé</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>Les caches protégés et les conteneurs d’apps seront ignorés.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>Choisissez un outil dans la barre latérale.</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Soin intelligent</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>Nettoyage développeur</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Soin</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Mises à jour d’apps</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>Résidus</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Explorateur d’espace</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Recherche de doublons</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Photos similaires</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Accès complet</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>Prêt pour les emplacements protégés</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Accès limité</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>Certains dossiers inaccessibles</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>Sélectionnez une application (.app) à désinstaller.</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Nettoyeur de disque</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>Trouvez l’espace disque dont vous pouvez vous passer et libérez-le en toute sécurité</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>Supprimer %lld fichiers (%@)</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>%lld fichiers</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>Vérification de %lld emplacements...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>Aucun fichier supplémentaire trouvé pour %@.</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>Supprimer %lld fichiers</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Supprimer %@ ?</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>Aucun fichier associé</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>Recherche des fichiers associés...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>Fichiers associés</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Supprimer ce fichier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>Supprimer les fichiers d’app sélectionnés ?</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>Velvoro va placer l’app sélectionnée et ses fichiers associés dans la Corbeille. Les éléments qui demandent une autorisation d’administrateur peuvent être supprimés définitivement. Vérifiez la sélection avant de continuer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>Ce fichier sera supprimé définitivement. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>Apps installées (%lld)</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>Désinstaller (%lld fichiers)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Rechercher des apps</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>Chargement des apps installées...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>Apps installées</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Aucune app trouvée</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>Aucune application installée n’a été trouvée.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>Sélectionnez une app</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>Sélectionnez une app dans la liste pour voir tous ses fichiers associés sur votre système.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Conteneurs</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Agents de lancement</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>Autres fichiers</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>Fichiers résiduels (%lld)</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>Ignorer (%lld)</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>Supprimer (%lld)</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>Supprimer %lld éléments</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>bloqué par la règle de sécurité</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>%lld élément n’a pas pu être supprimé.

%@</numerusform>
            <numerusform>%lld éléments n’ont pas pu être supprimés.

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>Recherche des fichiers résiduels...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>Aucun fichier résiduel</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>Aucun fichier laissé par des apps désinstallées n’a été trouvé.</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>Chercher des résidus</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>Fichiers résiduels</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>Toujours ignorer</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la Corbeille</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>Supprimer les résidus sélectionnés ?</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>Les fichiers seront placés dans la Corbeille. Les éléments qui demandent une autorisation d’administrateur peuvent être supprimés définitivement. L’association aux apps est une estimation ; vérifiez les fichiers que vous reconnaissez avant de les supprimer.</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>Certains fichiers n’ont pas pu être supprimés</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Afficher %1 dans le Finder</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>Mettre à jour les apps sélectionnées ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Mises à jour d’apps</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>Vérifiez et mettez à jour les apps installées en tant que casks Homebrew.</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Dernière vérification</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>Mises à jour de Homebrew</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>La vérification demande à Homebrew d’actualiser ses données de paquets si besoin et contacte les sources configurées de Homebrew. Velvoro ne liste que les apps cask gérées par cette installation de Homebrew.</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>Apps hors Homebrew</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>Ouvrez la page des mises à jour de l’App Store. Les apps téléchargées directement peuvent avoir leur propre outil de mise à jour.</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>Ouvrir les mises à jour de l’App Store</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>Vérification des casks Homebrew</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>Actualisation des données de paquets et comparaison des versions installées.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>Vérifier les apps cask installées</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>Velvoro demandera à Homebrew les versions disponibles quand vous lancerez la vérification.</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>Sélectionnez les apps que Homebrew doit mettre à jour.</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>Paquet d’app manquant</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
</context>
</TS>
